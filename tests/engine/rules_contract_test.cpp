// The contract with the game window, reply by reply: each row of the contract is produced by one
// typed line in a situation, and comes out with its marker and its watched words.
#include <functional>

#include "engine/world.h"
#include "tests/engine/rules_helpers.h"

using rules::Game;

namespace {

// One contract row: the row name the reply must classify as, a setup applied to a new game, and
// the line to type. Setups that never call At play in the starting cryo bay, where "south" meets
// the sealed hatch and puzzle verbs reach the cryo puzzle.
struct Case {
  const char* row;
  std::function<void(Game&)> setup;
  const char* line;
};

// Setup for rows played from a new game exactly as it starts.
void Nothing(Game&) {}

}  // namespace

// Each case plays one line on its own new game and counts the row its reply fell into, and each
// room's plain "look" is counted afterwards. The last loop wants every contract row counted
// exactly once, so a row with no case, or two cases for one row, fails.
TEST(RulesContract, EveryListedReplyHasItsMarkerAndWords) {
  const Case cases[] = {
      {"not-understood", Nothing, "dance"},
      {"empty-line", Nothing, "   "},
      {"move", [](Game& g) { g.Flag("cryo_puzzle_solved"); }, "south"},
      {"hatch-sealed", Nothing, "south"},
      {"bridge-sealed", [](Game& g) { g.At("corridor"); }, "go bridge"},
      {"no-way", Nothing, "west"},
      {"look-at", Nothing, "look trust"},
      {"search", Nothing, "search pending crates"},
      {"help", Nothing, "help"},
      {"inventory-empty", Nothing, "inventory"},
      {"inventory",
       [](Game& g) {
         // Two world items in hand, so the reply is the comma-separated list that the inventory
         // row accepts.
         g.Hold({"plasma_torch", "keycard_fragment"});
       },
       "i"},
      {"status", Nothing, "status"},

      {"take-what", Nothing, "take"},
      {"take-none", Nothing, "take puzzle box"},
      {"take", Nothing, "take plasma torch"},
      {"use-what", Nothing, "use"},
      {"use-missing", Nothing, "use ending"},
      {"use-unknown", [](Game& g) { g.Hold({"crew_logs"}); }, "use crew logs"},
      {"torch-cut", [](Game& g) { g.Hold({"plasma_torch"}); }, "use plasma torch"},
      {"torch-open", [](Game& g) { g.Hold({"plasma_torch"}).Flag("cryo_puzzle_solved"); }, "use plasma torch"},
      {"torch-other", [](Game& g) { g.Hold({"plasma_torch"}).At("medbay"); }, "use plasma torch"},
      {"coolant-medbay", [](Game& g) { g.Hold({"coolant_canister"}).At("medbay"); }, "use coolant canister"},
      {"coolant-engineering", [](Game& g) { g.Hold({"coolant_canister"}).At("engineering"); }, "use coolant canister"},
      {"coolant-other", [](Game& g) { g.Hold({"coolant_canister"}); }, "use coolant canister"},
      {"toolkit-engineering", [](Game& g) { g.Hold({"toolkit"}).At("engineering"); }, "use toolkit"},
      {"toolkit-escape", [](Game& g) { g.Hold({"toolkit"}).At("escape_bay"); }, "use toolkit"},
      {"toolkit-other", [](Game& g) { g.Hold({"toolkit"}); }, "use toolkit"},
      {"tablet-wake", [](Game& g) { g.Hold({"data_tablet"}).At("bridge"); }, "use data tablet"},
      {"tablet-already", [](Game& g) { g.Hold({"data_tablet"}).At("bridge").Flag("aura_active"); }, "use data tablet"},
      {"tablet-other", [](Game& g) { g.Hold({"data_tablet"}); }, "use data tablet"},
      {"keycard-unlock", [](Game& g) { g.Hold({"encrypted_keycard"}).At("corridor"); }, "use encrypted keycard"},
      {"keycard-already", [](Game& g) { g.Hold({"encrypted_keycard"}).At("corridor").Flag("bridge_puzzle_solved"); },
       "use encrypted keycard"},
      {"keycard-other", [](Game& g) { g.Hold({"encrypted_keycard"}); }, "use encrypted keycard"},
      {"fragment-corridor", [](Game& g) { g.Hold({"keycard_fragment"}).At("corridor"); }, "use fragments"},
      {"fragment-other", [](Game& g) { g.Hold({"keycard_fragment"}); }, "use keycard fragment"},
      {"fragment-no-tools", [](Game& g) { g.Hold({"keycard_fragment"}).At("engineering"); }, "use fragments"},
      {"fragment-repair",
       [](Game& g) {
         // Holding both the fragment and the toolkit, in engineering, is what separates the repair
         // from the no-tools and elsewhere rows.
         g.Hold({"keycard_fragment", "toolkit"}).At("engineering");
       },
       "use fragments"},
      {"ration-jace", [](Game& g) { g.Hold({"ration_pack"}).At("corridor"); }, "use ration pack"},
      {"ration-eat", [](Game& g) { g.Hold({"ration_pack"}); }, "use ration pack"},

      {"jace-first", [](Game& g) { g.At("corridor"); }, "talk to jace"},
      {"jace-high", [](Game& g) { g.At("corridor").Flag("met_jace").Trust("jace", 4); }, "talk to jace"},
      {"jace-mid", [](Game& g) { g.At("corridor").Flag("met_jace"); }, "talk to thorn"},
      {"jace-low", [](Game& g) { g.At("corridor").Flag("met_jace").Trust("jace", 1); }, "talk to jace"},
      {"selene-first", [](Game& g) { g.At("crew_quarters"); }, "talk to selene"},
      {"selene-high", [](Game& g) { g.At("crew_quarters").Flag("met_selene").Trust("selene", 3); }, "talk to varrin"},
      {"selene-mid", [](Game& g) { g.At("crew_quarters").Flag("met_selene"); }, "talk to selene"},
      {"selene-low", [](Game& g) { g.At("crew_quarters").Flag("met_selene").Trust("selene", 0); }, "talk to selene"},
      {"aura-high", [](Game& g) { g.At("bridge").Flag("aura_active").Trust("aura", 3); }, "talk to aura"},
      {"aura-low", [](Game& g) { g.At("bridge").Flag("aura_active"); }, "talk to aura"},
      {"jace-absent", Nothing, "talk to jace"},
      {"selene-absent", Nothing, "talk to selene"},
      {"aura-absent", [](Game& g) { g.At("bridge"); }, "talk to aura"},
      {"no-one", Nothing, "talk to jace thorn"},
      {"give-format", Nothing, "give trust"},
      {"give-missing", Nothing, "give trust to jace"},
      {"give-nobody", [](Game& g) { g.Hold({"toolkit"}); }, "give toolkit to trustee"},
      {"give-aura-box", [](Game& g) { g.Hold({"black_box"}).At("bridge").Flag("aura_active"); },
       "give black box to aura"},
      {"give-aura-logs", [](Game& g) { g.Hold({"crew_logs"}).At("bridge").Flag("aura_active"); },
       "give crew logs to aura"},
      {"give-jace-ration", [](Game& g) { g.Hold({"ration_pack"}).At("corridor"); }, "give ration pack to jace"},
      {"give-jace-torch", [](Game& g) { g.Hold({"plasma_torch"}).At("corridor"); }, "give plasma torch to thorn"},
      {"give-selene-data", [](Game& g) { g.Hold({"data_tablet"}).At("crew_quarters"); }, "give data tablet to selene"},
      {"give-selene-coolant", [](Game& g) { g.Hold({"coolant_canister"}).At("crew_quarters"); },
       "give coolant canister to varrin"},
      {"aura-uninterested", [](Game& g) { g.Hold({"toolkit"}).At("bridge").Flag("aura_active"); },
       "give toolkit to aura"},
      {"jace-uninterested", [](Game& g) { g.Hold({"toolkit"}).At("corridor"); }, "give toolkit to jace"},
      {"selene-uninterested", [](Game& g) { g.Hold({"toolkit"}).At("crew_quarters"); }, "give toolkit to selene"},

      {"cryo-description", Nothing, "answer"},
      {"cryo-hint", Nothing, "solve"},
      {"cryo-already", [](Game& g) { g.Flag("cryo_puzzle_solved"); }, "decode binary"},
      {"cryo-solve", Nothing, "decode binary"},
      {"power-description", [](Game& g) { g.At("engineering"); }, "solve"},
      {"power-hint", [](Game& g) { g.At("engineering"); }, "route power"},
      {"power-already", [](Game& g) { g.At("engineering").Flag("engineering_puzzle_solved"); },
       "route power to weapons"},
      {"power-life", [](Game& g) { g.At("engineering"); }, "route power to life support"},
      {"power-weapons", [](Game& g) { g.At("engineering"); }, "route power to weapons"},
      {"riddle", [](Game& g) { g.At("bridge"); }, "merge with aura"},
      {"riddle-hint", [](Game& g) { g.At("bridge"); }, "answer black hole"},
      {"riddle-already", [](Game& g) { g.At("bridge").Flag("bridge_puzzle_solved"); }, "answer dark matter"},
      {"riddle-solve", [](Game& g) { g.At("bridge"); }, "answer dark matter"},

      {"lore-crew-logs", Nothing, "find crew logs"},
      {"lore-black-box", Nothing, "find black box"},
      {"lore-shafts", Nothing, "find maintenance shafts"},
      {"lore-terminal", Nothing, "find ai terminal"},
      {"lore-already", [](Game& g) { g.Found({"ai_terminal_7"}); }, "discover terminal"},
      {"lore-none", Nothing, "find trust"},
      {"read-missing", Nothing, "read puzzle book"},
      {"read-tablet", [](Game& g) { g.Hold({"data_tablet"}); }, "read data tablet"},
      {"read-nothing", [](Game& g) { g.Hold({"toolkit"}); }, "examine toolkit"},

      {"options", [](Game& g) { g.At("escape_bay"); }, "solve"},
      {"escape-refused", [](Game& g) { g.At("escape_bay"); }, "use shuttle"},
      {"escape-alone", [](Game& g) { g.At("escape_bay").Hold({"toolkit"}); }, "use shuttle"},
      {"escape-with-jace", [](Game& g) { g.At("escape_bay").Hold({"toolkit"}).Trust("jace", 4); }, "use shuttle"},
      {"escape-with-selene", [](Game& g) { g.At("escape_bay").Hold({"toolkit"}).Trust("selene", 5); }, "use shuttle"},
      {"escape-with-both", [](Game& g) { g.At("escape_bay").Hold({"toolkit"}).Trust("jace", 4).Trust("selene", 4); },
       "use shuttle"},
      {"ai-inactive", [](Game& g) { g.At("escape_bay").Trust("aura", 5); }, "merge with aura"},
      {"ai-distrust", [](Game& g) { g.At("escape_bay").Flag("aura_active"); }, "merge with aura"},
      {"ai-ending", [](Game& g) { g.At("escape_bay").Flag("aura_active").Trust("aura", 3); }, "merge with aura"},
      {"sacrifice-refused", [](Game& g) { g.At("escape_bay"); }, "stabilize reactor"},
      {"sacrifice-ending", [](Game& g) { g.At("escape_bay").Hold({"coolant_canister"}); }, "stabilize reactor"},
      {"corruption-refused",
       [](Game& g) {
         // Three of the four lore entries get the refusal; the next case adds the fourth and gets
         // the ending.
         g.At("escape_bay").Found({"crew_logs", "black_box", "maintenance_shafts"});
       },
       "take alien core"},
      {"corruption-ending",
       [](Game& g) {
         g.At("escape_bay").Found({"crew_logs", "black_box", "maintenance_shafts", "ai_terminal_7"});
       },
       "take alien core"},
  };

  // std::map yields 0 for a row no case reached, and the final check reports that row.
  std::map<std::string, int> covered;
  for (const Case& c : cases) {
    // A new Game per case keeps state from leaking between rows, and the setup runs before the
    // line is typed.
    Game g;
    c.setup(g);
    g.Say(c.line);
    // On a mismatch the whole reply is printed, because the row name alone does not show which
    // text came out.
    EXPECT_EQ(g.kind, c.row) << c.line << " gave:\n" << g.last;
    ++covered[c.row];
  }
  // Each room's text has a row of its own (which room has which, the room texts' test shows).
  for (const world::Room& room : world::Rooms()) {
    Game g;
    // A room's plain "look" must land on a row whose name starts with "room-". That row is counted
    // like any other, so two rooms sharing one row would fail the final check.
    g.At(std::string(room.key));
    g.Say("look");
    EXPECT_TRUE(g.kind.starts_with("room-")) << room.key << " gave:\n" << g.last;
    ++covered[g.kind];
  }
  // Every row of the contract is shown here, once.
  for (const auto& row : rules::Contract()) EXPECT_EQ(covered[row.name], 1) << row.name;
}

// The words must not sneak in through other words either: "pending", "distrust", "trusty".
TEST(RulesContract, WordsAreFoundInsideLongerWordsAndInAnyCase) {
  // WordsIn finds a watched word inside a longer one and in any case: "Descending" holds "ending".
  EXPECT_EQ(rules::WordsIn("Descending"), rules::kEnding);
  // Flags combine with |: "DISTRUST" yields kTrust and "Puzzles" yields kPuzzle.
  EXPECT_EQ(rules::WordsIn("DISTRUST and Puzzles"), rules::kTrust | rules::kPuzzle);
  // A trust-increase notice sets kTrustUp on top of kTrust.
  EXPECT_EQ(rules::WordsIn("[Jace's Trust Increased]"), rules::kTrust | rules::kTrustUp);
  // Near spellings that hold no watched word give kNone.
  EXPECT_EQ(rules::WordsIn("truth, tryst, pendant"), rules::kNone);
}

// The inventory row takes the world's items only: it must not swallow a reply the table lacks.
TEST(RulesContract, AnInventoryRowHoldsOnlyTheWorldsItems) {
  // Classify returns the matching ReplyKind or nullptr. A comma-separated list of world item names
  // counts as an inventory reply.
  const rules::ReplyKind* held = rules::Classify("keycard fragment, toolkit");
  ASSERT_NE(held, nullptr);
  EXPECT_STREQ(held->name, "inventory");
  // An empty reply, a list naming an item outside the world, a trailing comma with nothing after
  // it and an ordinary sentence all match no row.
  for (const char* reply : {"", "toolkit, puzzle box", "toolkit,", "The service hatch is jammed."}) {
    EXPECT_EQ(rules::Classify(reply), nullptr) << reply;
  }
}

// A loaded state may lack flags, lore, trust and room dictionaries, or hold odd values: every
// rule still answers with one of its replies, and what is missing reads as not set.
TEST(RulesContract, AStateWithoutFlagsOrLoreStillAnswers) {
  // One line for each rule that reads flags, trust, lore or room items, plus status and look.
  const char* lines[] = {"take plasma torch",
                         "use plasma torch",
                         "use data tablet",
                         "use encrypted keycard",
                         "use ration pack",
                         "use fragments",
                         "talk to jace",
                         "talk to selene",
                         "talk to aura",
                         "give black box to aura",
                         "give plasma torch to jace",
                         "give crew logs to selene",
                         "solve binary",
                         "route power to life",
                         "answer dark matter",
                         "find logs",
                         "read black box",
                         "use shuttle",
                         "merge with aura",
                         "stabilize reactor",
                         "take alien core",
                         "status",
                         "look"};
  // For every room: a game whose flags and trust dictionaries are emptied, whose lore holds text
  // under crew_logs and whose room items hold a Boolean in the cryo bay's place. Every line must
  // still classify as some row.
  for (const world::Room& room : world::Rooms()) {
    Game g;
    g.mGameFlags.Clear();
    g.mNPCTrust.Clear();
    g.mHiddenLore.Set("crew_logs", std::string("maybe"));
    g.mRoomItems.Set("cryo_bay", true);  // not a dictionary
    g.roundTrip = false;                 // ... which the writer refuses
    // Every item the lines name is held, so the rules meet the odd state itself rather than
    // stopping at a missing item.
    g.At(std::string(room.key))
        .Hold({"plasma_torch", "data_tablet", "encrypted_keycard", "ration_pack", "keycard_fragment", "black_box",
               "crew_logs"});
    for (const char* line : lines) {
      g.Say(line);
      // An empty kind means the reply matched no contract row.
      EXPECT_NE(g.kind, "") << room.key << ": " << line;
    }
  }
  // With the flags emptied, the missing aura_active reads as not set, so AURA is asleep. The
  // tablet still wakes her and sets the flag anew.
  Game g;
  g.mGameFlags.Clear();
  g.At("bridge").Hold({"data_tablet"});
  EXPECT_EQ(g.Say("talk to aura"), "AURA is not accessible from here.");
  g.Say("use data tablet");
  EXPECT_EQ(g.kind, "tablet-wake");
  EXPECT_TRUE(g.FlagOn("aura_active"));
}
