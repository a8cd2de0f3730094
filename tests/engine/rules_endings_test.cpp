// The escape bay and the four endings: played from a new game as a player types it, and refused.
#include <functional>
#include <vector>

#include "tests/engine/rules_helpers.h"

using rules::Game;

namespace {

// Types each line; every one must get a reply of the expected kind ("" accepts any listed reply).
struct Step {
  const char* line;
  const char* kind;
};

// Plays the steps in order on one game, so each step sees what the earlier ones did.
void Play(Game& g, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    g.Say(s.line);
    // *s.kind is false only for the empty string, which skips the row check.
    if (*s.kind) {
      EXPECT_EQ(g.kind, s.kind) << s.line << " gave:\n" << g.last;
    }
    // Checked after every step: an ended game passes only when the reply just given starts with
    // this prefix. A line that ends the game without an ending reply, or any step after an ending,
    // is therefore reported.
    EXPECT_FALSE(g.IsGameEnded() && g.last.rfind("🌟 ", 0) != 0) << "ended early at " << s.line;
  }
}

// From the cryo bay to the bridge with the toolkit: the fragments are repaired into the keycard.
const std::vector<Step> kToTheBridge = {
    {"take plasma torch", "take"},
    {"take fragments", "take"},
    {"use plasma torch", "torch-cut"},
    {"south", "move"},
    {"west", "move"},
    {"take toolkit", "take"},
    {"use keycard fragments", "fragment-repair"},
    {"east", "move"},
    {"use encrypted keycard", "keycard-unlock"},
    {"go bridge", "move"},
};

}  // namespace

// The toolkit picked up on the way is what the shuttle needs. Neither companion's starting trust
// reaches 4, so the launch goes alone. Looking and asking for options in the bay must not end the
// game.
TEST(RulesEndings, EscapeAlonePlayedThrough) {
  Game g;
  Play(g, kToTheBridge);
  Play(g, {{"go escape", "move"}, {"look", "room-escape"}, {"solve", "options"}});
  EXPECT_FALSE(g.IsGameEnded());
  Play(g, {{"use shuttle", "escape-alone"}});
  EXPECT_TRUE(g.IsGameEnded());
}

TEST(RulesEndings, EscapeWithBothCompanionsPlayedThrough) {
  Game g;
  // Between the two talks Jace's trust climbs into the high band, while talking itself never moves
  // trust. Selene receives the crew logs three times. Both must stand at exactly 4 when the
  // shuttle is used.
  Play(g, {{"take plasma torch", "take"},
           {"decode 1010", "cryo-solve"},
           {"south", "move"},
           {"talk to jace", "jace-first"},
           {"west", "move"},
           {"route power to weapons", "power-weapons"},
           {"take toolkit", "take"},
           {"east", "move"},
           {"talk to jace", "jace-high"},
           {"east", "move"},
           {"take crew logs", "take"},
           {"talk to selene", "selene-first"},
           {"give crew logs to selene", "give-selene-data"},
           {"give crew logs to selene", "give-selene-data"},
           {"give crew logs to selene", "give-selene-data"},
           {"west", "move"},
           {"north", "move"},
           {"take keycard fragment", "take"},
           {"south", "move"},
           {"west", "move"},
           {"use fragments", "fragment-repair"},
           {"east", "move"},
           {"use encrypted keycard", "keycard-unlock"},
           {"go bridge", "move"},
           {"go escape", "move"}});
  EXPECT_EQ(g.TrustOf("jace"), 4);
  EXPECT_EQ(g.TrustOf("selene"), 4);
  Play(g, {{"use shuttle", "escape-with-both"}});
  EXPECT_TRUE(g.IsGameEnded());
}

TEST(RulesEndings, AIAlliancePlayedThrough) {
  Game g;
  Play(g, kToTheBridge);
  // AURA must first be awake (ai-inactive until the tablet is used on the bridge) and then
  // trusted. She stays in the low band until the black box is given; after that she talks in the
  // high band, and the merge ends the game.
  Play(g, {{"go escape", "move"},
           {"merge with aura", "ai-inactive"},
           {"north", "move"},
           {"talk to aura", "aura-absent"},
           {"south", "move"},
           {"east", "move"},
           {"take data tablet", "take"},
           {"west", "move"},
           {"south", "move"},
           {"take black box", "take"},
           {"north", "move"},
           {"go bridge", "move"},
           {"use data tablet", "tablet-wake"},
           {"go escape", "move"},
           {"merge with aura", "ai-distrust"},
           {"north", "move"},
           {"give black box to aura", "give-aura-box"},
           {"talk to aura", "aura-high"},
           {"go escape", "move"}});
  EXPECT_FALSE(g.IsGameEnded());
  Play(g, {{"merge with aura", "ai-ending"}});
  EXPECT_TRUE(g.IsGameEnded());
}

TEST(RulesEndings, SacrificePlayedThrough) {
  Game g;
  Play(g, kToTheBridge);
  // The toolkit from the bridge route is enough to stabilize the reactor, with no coolant
  // canister.
  Play(g, {{"go escape", "move"}, {"stabilize reactor", "sacrifice-ending"}});
  EXPECT_TRUE(g.IsGameEnded());
}

TEST(RulesEndings, CorruptionPlayedThrough) {
  Game g;
  // The shafts and terminal lore are found from the starting room before leaving it.
  Play(g, {{"find maintenance shafts", "lore-shafts"}, {"find ai terminal", "lore-terminal"}});
  Play(g, kToTheBridge);
  // The core is refused with only two lore entries. Reading the crew logs and searching the medbay
  // add the other two, after which "take core" ends the game.
  Play(g, {{"go escape", "move"},
           {"take alien core", "corruption-refused"},
           {"north", "move"},
           {"south", "move"},
           {"east", "move"},
           {"take crew logs", "take"},
           {"read crew logs", "lore-crew-logs"},
           {"west", "move"},
           {"go medbay", "move"},
           {"discover medical", "lore-black-box"},
           {"north", "move"},
           {"go bridge", "move"},
           {"go escape", "move"},
           {"take core", "corruption-ending"}});
  EXPECT_TRUE(g.IsGameEnded());
  // The lore summary counts all four entries and lists them by title.
  EXPECT_EQ(g.GetLoreStatus(), "Lore: 4/4 (Crew Debates, Bio-Mutations, Sabotage Evidence, Jump Conspiracy)");
}

// Each refusal at the escape bay leaves the game running. The cases are the shuttle without the
// toolkit whatever the trust or other items, a merge with AURA asleep or trusted at 0, the reactor
// without a coolant canister or toolkit, and the core with any one lore entry missing.
TEST(RulesEndings, RefusalsChangeNothing) {
  struct Case {
    std::function<void(Game&)> setup;
    const char* line;
    const char* kind;
  };
  const Case cases[] = {
      {[](Game& g) { g.Trust("jace", 5).Trust("selene", 5); }, "use shuttle", "escape-refused"},
      {[](Game& g) {
         g.Hold({"keycard_fragment", "coolant_canister"});
       },
       "use the shuttle", "escape-refused"},
      {[](Game& g) { g.Trust("aura", 5); }, "merge with aura", "ai-inactive"},
      {[](Game& g) { g.Flag("aura_active"); }, "merge with aura", "ai-distrust"},
      {[](Game& g) { g.Flag("aura_active").Trust("aura", 0); }, "merge into AURA", "ai-distrust"},
      {[](Game& g) {
         g.Hold({"plasma_torch", "encrypted_keycard"});
       },
       "stabilize reactor", "sacrifice-refused"},
      {[](Game& g) {
         g.Found({"crew_logs", "black_box", "ai_terminal_7"});
       },
       "take alien core", "corruption-refused"},
      {[](Game& g) {
         g.Found({"black_box", "maintenance_shafts", "ai_terminal_7"});
       },
       "take alien", "corruption-refused"},
  };
  for (const Case& c : cases) {
    Game g;
    g.At("escape_bay");
    c.setup(g);
    g.SayUnchanged(c.line);
    EXPECT_EQ(g.kind, c.kind) << c.line;
    EXPECT_FALSE(g.IsGameEnded()) << c.line;
  }
}

// Each companion joins on reaching 4 on their own. At 3 and 3 the shuttle leaves alone, and every
// launch ends the game.
TEST(RulesEndings, EscapeCompanionsAtTheirThresholds) {
  struct Case {
    std::int64_t jace;
    std::int64_t selene;
    const char* kind;
  };
  const Case cases[] = {
      {2, 2, "escape-alone"},       {3, 3, "escape-alone"},     {4, 3, "escape-with-jace"},
      {3, 4, "escape-with-selene"}, {4, 4, "escape-with-both"}, {5, 5, "escape-with-both"},
  };
  for (const Case& c : cases) {
    Game g;
    g.At("escape_bay").Hold({"toolkit"}).Trust("jace", c.jace).Trust("selene", c.selene);
    g.Say("use shuttle");
    EXPECT_EQ(g.kind, c.kind) << c.jace << "/" << c.selene;
    EXPECT_TRUE(g.IsGameEnded());
  }
}

TEST(RulesEndings, EndingRequirementsAtTheirEdges) {
  struct Case {
    std::function<void(Game&)> setup;
    const char* line;
    const char* kind;
  };
  // AURA at exactly 3 merges. Either a coolant canister or the toolkit stabilizes the reactor,
  // whatever the letter case of the line.
  const Case cases[] = {
      {[](Game& g) { g.Flag("aura_active").Trust("aura", 3); }, "merge with aura", "ai-ending"},
      {[](Game& g) { g.Hold({"coolant_canister"}); }, "stabilize the reactor", "sacrifice-ending"},
      {[](Game& g) { g.Hold({"toolkit"}); }, "Stabilize REACTOR", "sacrifice-ending"},
      {[](Game& g) { g.mHiddenLore.Clear(); }, "take scorecard", "corruption-ending"},  // a save with no lore
  };
  for (const Case& c : cases) {
    Game g;
    g.At("escape_bay");
    c.setup(g);
    g.Say(c.line);
    EXPECT_EQ(g.kind, c.kind) << c.line;
    EXPECT_TRUE(g.IsGameEnded()) << c.line;
  }
}

// In the escape bay any puzzle verb that is not an ending phrase lists the options. This includes
// near misses such as merging with Selene or stabilizing the shuttle.
TEST(RulesEndings, OptionsForEveryOtherPuzzleVerb) {
  for (const char* line : {"solve", "decode", "answer", "route", "power", "connect", "merge", "stabilize",
                           "merge with selene", "stabilize the shuttle", "solve dark matter"}) {
    Game g;
    g.At("escape_bay");
    g.Say(line);
    EXPECT_EQ(g.kind, "options") << line;
  }
}

// After an ending, other lines still answer, the same ending reply comes again, and a different
// ending is granted too. The snapshot taken after the first ending must not move.
TEST(RulesEndings, GrantedAgainAfterTheGameHasEnded) {
  Game g;
  g.At("escape_bay").Hold({"toolkit", "coolant_canister"}).Trust("jace", 4);
  const std::string first = g.Say("use shuttle");
  EXPECT_TRUE(g.IsGameEnded());
  const std::string after = g.Snapshot();
  g.Say("look");
  EXPECT_EQ(g.kind, "room-escape");
  EXPECT_EQ(g.Say("use shuttle"), first);
  g.Say("stabilize reactor");
  EXPECT_EQ(g.kind, "sacrifice-ending");
  EXPECT_TRUE(g.IsGameEnded());
  EXPECT_EQ(g.Snapshot(), after);  // no item, trust, flag or lore was spent
}

// Outside the escape bay the ending phrases fall through to other rules: an item not held for use,
// the bridge riddle, and an item not in the room.
TEST(RulesEndings, PhrasesAreNoEndingsOutsideTheEscapeBay) {
  Game g;
  g.At("bridge").Hold({"toolkit", "coolant_canister"}).Flag("aura_active").Trust("aura", 5);
  g.Say("use shuttle");
  EXPECT_EQ(g.kind, "use-missing");
  g.Say("stabilize reactor");
  EXPECT_EQ(g.kind, "riddle");
  g.Say("take alien core");
  EXPECT_EQ(g.kind, "take-none");
  EXPECT_FALSE(g.IsGameEnded());
}
