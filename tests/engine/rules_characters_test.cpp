// Talking to the characters and giving them items.
#include "engine/world.h"
#include "tests/engine/rules_helpers.h"

using rules::Game;

// The first talk with a character gives its first-meeting reply and sets its met flag. The next
// talk, with trust still at its start, lands in the mid band. "talk varrin" shows that "to" may be
// left out and that a surname also names the character.
TEST(RulesTalk, FirstMeetingThenByTrust) {
  Game g;
  g.At("corridor");
  g.Say("talk to jace");
  EXPECT_EQ(g.kind, "jace-first");
  EXPECT_TRUE(g.FlagOn("met_jace"));
  g.Say("talk to jace");
  EXPECT_EQ(g.kind, "jace-mid");

  g.At("crew_quarters");
  g.Say("talk varrin");
  EXPECT_EQ(g.kind, "selene-first");
  g.Say("talk to selene");
  EXPECT_EQ(g.kind, "selene-mid");
}

// Pins each band one value either side of its edge. Jace is low up to 1, mid from 2 to 3 and high
// from 4. Selene is low at 0, mid from 1 to 2 and high from 3. AURA is low up to 2 and high from
// 3.
TEST(RulesTalk, TrustThresholdsAtTheirEdges) {
  struct Case {
    const char* room;
    const char* who;
    const char* met;
    std::int64_t trust;
    const char* kind;
  };
  const Case cases[] = {
      {"corridor", "jace", "met_jace", 0, "jace-low"},
      {"corridor", "jace", "met_jace", 1, "jace-low"},
      {"corridor", "jace", "met_jace", 2, "jace-mid"},
      {"corridor", "jace", "met_jace", 3, "jace-mid"},
      {"corridor", "jace", "met_jace", 4, "jace-high"},
      {"corridor", "jace", "met_jace", 5, "jace-high"},
      {"crew_quarters", "selene", "met_selene", 0, "selene-low"},
      {"crew_quarters", "selene", "met_selene", 1, "selene-mid"},
      {"crew_quarters", "selene", "met_selene", 2, "selene-mid"},
      {"crew_quarters", "selene", "met_selene", 3, "selene-high"},
      {"crew_quarters", "selene", "met_selene", 5, "selene-high"},
      {"bridge", "aura", "aura_active", 0, "aura-low"},
      {"bridge", "aura", "aura_active", 2, "aura-low"},
      {"bridge", "aura", "aura_active", 3, "aura-high"},
      {"bridge", "aura", "aura_active", 5, "aura-high"},
  };
  for (const Case& c : cases) {
    Game g;
    // Each case gets a fresh game with the met flag already set, so only trust picks the reply.
    // AURA gets aura_active instead, which she needs in order to answer at all.
    g.At(c.room).Flag(c.met).Trust(c.who, c.trust);
    g.Say(std::string("talk to ") + c.who);
    EXPECT_EQ(g.kind, c.kind) << c.who << " at " << c.trust;
  }
  // The first meeting comes first, whatever the trust.
  Game g;
  // Trust 0 without met_jace still gets the first-meeting reply, so the met flag is checked before
  // any band. "thorn" reaches Jace as well.
  g.At("corridor").Trust("jace", 0);
  g.Say("talk to thorn");
  EXPECT_EQ(g.kind, "jace-first");
}

// A name must match a whole known name, so a full name, a rank or a second blank between "talk"
// and "to" finds no one. A character in another room "isn't here", while AURA, asleep on the
// bridge or away from it, is not accessible.
TEST(RulesTalk, NamesAndPlacesThatDoNotAnswer) {
  struct Case {
    const char* room;
    const char* line;
    const char* reply;
  };
  const Case cases[] = {
      {"corridor", "talk to jace thorn", "There's no one here by that name."},
      {"corridor", "talk to lt. jace", "There's no one here by that name."},
      {"corridor", "talk", "There's no one here by that name."},
      {"corridor", "talk to", "There's no one here by that name."},
      {"corridor", "talk  to jace", "There's no one here by that name."},
      {"medbay", "talk to jace", "Jace isn't here."},
      {"corridor", "talk to selene", "Selene isn't here."},
      {"bridge", "talk to aura", "AURA is not accessible from here."},  // asleep
      {"corridor", "talk to aura", "AURA is not accessible from here."},
  };
  for (const Case& c : cases) {
    Game g;
    g.At(c.room);
    // These lines are expected to change nothing, hence SayUnchanged, and each reply must match
    // word for word.
    EXPECT_EQ(g.SayUnchanged(c.line), c.reply) << c.line;
  }
  Game g;
  g.At("corridor");
  // Upper-case input still reaches Jace. rfind from position 0 is a starts-with test, so only the
  // opening of his reply is pinned.
  EXPECT_EQ(g.Say("TALK TO JACE").rfind("Lt. Jace Thorn: 'Finally", 0), 0u);
}

// Talks to every character three times in every room, with aura_active set so AURA can answer on
// the bridge. Afterwards each trust must still equal its starting value from the world table.
TEST(RulesTalk, TalkingNeverChangesTrust) {
  Game g;
  g.Flag("aura_active");
  for (const world::Room& room : world::Rooms()) {
    g.At(std::string(room.key));
    for (const world::Character& who : world::Characters()) {
      for (int i = 0; i < 3; ++i) g.Say("talk to " + std::string(who.key));
    }
  }
  for (const world::Character& who : world::Characters()) {
    EXPECT_EQ(g.GetNPCTrust(std::string(who.key)), who.startingTrust) << who.key;
  }
}

// Which reply wins shows the order of the checks. First comes the "[item] to [person]" split, then
// whether the item is held, then whether the person is known, present and reachable, and last
// whether they want the item. "give spoon to nobody" fails on the item before the unknown person
// is ever noticed.
TEST(RulesGive, FormatAndRefusalsChangeNothing) {
  struct Case {
    const char* room;
    const char* line;
    const char* reply;
  };
  const Case cases[] = {
      {"corridor", "give", "Use 'give [item] to [person]' format."},
      {"corridor", "give plasma torch jace", "Use 'give [item] to [person]' format."},
      {"corridor", "give torch to jace to selene", "Use 'give [item] to [person]' format."},
      {"corridor", "give plasma torch to", "Use 'give [item] to [person]' format."},  // no blank after "to"
      {"corridor", "give tomato", "Use 'give [item] to [person]' format."},
      {"corridor", "give spoon to nobody", "You don't have a spoon to give."},
      {"corridor", "give  Spoon   TO  Jace ", "You don't have a Spoon to give."},
      {"corridor", "give plasma torch to nobody", "There's no nobody here to give items to."},
      {"corridor", "give plasma torch to Jace Thorn", "There's no jace thorn here to give items to."},
      {"corridor", "give plasma torch to ", "There's no  here to give items to."},
      {"medbay", "give plasma torch to jace", "Jace isn't here."},
      {"corridor", "give Toolkit to Jace", "Jace doesn't seem interested in the Toolkit."},
      {"crew_quarters", "give plasma torch to selene", "Selene doesn't seem interested in the plasma torch."},
      {"corridor", "give crew logs to selene", "Selene isn't here."},
      {"bridge", "give crew logs to aura", "AURA is not accessible from here."},
  };
  // Replies echo the item as typed but trimmed (Spoon, Toolkit), and the person lower-cased (jace
  // thorn). A trailing blank after "to" passes the split and names an empty person.
  for (const Case& c : cases) {
    Game g;
    // All three items are held in every case, so apart from the spoon, refusals after the format
    // check come from the person.
    g.At(c.room).Hold({"plasma_torch", "toolkit", "crew_logs"});
    EXPECT_EQ(g.SayUnchanged(c.line), c.reply) << c.line;
  }
}

// The " to " split matches any letter case. The torch leaves the inventory, and Jace's trust ends
// at 3.
TEST(RulesGive, TheToSplitIgnoresLetterCase) {
  for (const char* line : {"give Plasma Torch TO Jace", "give plasma torch To thorn", "Give PLASMA TORCH tO JACE"}) {
    Game g;
    g.At("corridor").Hold({"plasma_torch"});
    g.Say(line);
    EXPECT_EQ(g.kind, "give-jace-torch") << line;
    EXPECT_FALSE(g.InInventory("plasma_torch"));
    EXPECT_EQ(g.TrustOf("jace"), 3);
  }
}

// Every accepted gift ends at trust 3. AURA and Jace take the item, while Selene keeps the data
// items but takes the coolant canister. aura_active is set in every case so the bridge rows reach
// AURA.
TEST(RulesGive, AcceptedGiftsTakeOrKeepTheItemAndRaiseTrust) {
  struct Case {
    const char* room;
    const char* item;
    const char* line;
    const char* who;
    bool kept;
    const char* kind;
  };
  const Case cases[] = {
      {"bridge", "black_box", "give black box to aura", "aura", false, "give-aura-box"},
      {"bridge", "crew_logs", "give crew logs to AURA", "aura", false, "give-aura-logs"},
      {"corridor", "ration_pack", "give ration pack to jace", "jace", false, "give-jace-ration"},
      {"corridor", "plasma_torch", "give plasma torch to thorn", "jace", false, "give-jace-torch"},
      {"crew_quarters", "black_box", "give black box to selene", "selene", true, "give-selene-data"},
      {"crew_quarters", "crew_logs", "give crew logs to varrin", "selene", true, "give-selene-data"},
      {"crew_quarters", "data_tablet", "give data tablet to selene", "selene", true, "give-selene-data"},
      {"crew_quarters", "coolant_canister", "give coolant canister to selene", "selene", false, "give-selene-coolant"},
  };
  for (const Case& c : cases) {
    Game g;
    g.At(c.room).Hold({c.item}).Flag("aura_active");
    g.Say(c.line);
    EXPECT_EQ(g.kind, c.kind) << c.line;
    EXPECT_EQ(g.InInventory(c.item), c.kept) << c.line;
    EXPECT_EQ(g.TrustOf(c.who), 3) << c.line;
  }
}

// Selene starts at 2 (as the next test shows), so three gifts of the same logs reach 5. A fourth
// gift gives the same reply as the first and leaves trust at 5, and the logs stay in hand
// throughout.
TEST(RulesGive, SeleneStudiesTheSameLogsUpToTrustFive) {
  Game g;
  g.At("crew_quarters").Hold({"crew_logs"});
  const std::string first = g.Say("give crew logs to selene");
  g.Say("give crew logs to selene");
  g.Say("give crew logs to selene");
  EXPECT_EQ(g.TrustOf("selene"), 5);
  EXPECT_EQ(g.Say("give crew logs to selene"), first);
  EXPECT_EQ(g.TrustOf("selene"), 5);
  EXPECT_TRUE(g.Holds("crew_logs"));
}

// An awake AURA still refuses the tablet, with a reply of its own. The black box given to her
// leaves the inventory, so Selene then hears it is not held, and her trust stays at 2.
TEST(RulesGive, DataTabletToAuraAndGiftsAlreadyGiven) {
  Game g;
  g.At("bridge").Flag("aura_active").Hold({"data_tablet", "black_box"});
  EXPECT_EQ(g.SayUnchanged("give data tablet to aura"), "The data tablet is already interfacing with AURA's systems.");

  g.Say("give black box to aura");
  g.At("crew_quarters");
  EXPECT_EQ(g.Say("give black box to selene"), "You don't have a black box to give.");
  EXPECT_EQ(g.TrustOf("selene"), 2);
}
