// The room puzzles: verb, answer, already solved, solve, in that order.
#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/world.h"
#include "tests/engine/rules_helpers.h"

using rules::Game;

// The table shows which lines solve. A bare solve or decode only hints. An argument counts as the
// answer when it holds "binary" in any case or the digits 1010 side by side, so "decode 10101010"
// and "nonbinarypattern" solve while "decode 101" and the spaced "1 0 1 0" only hint. Answer,
// route, merge and stabilize are not cryo verbs and get the room description.
TEST(RulesPuzzles, CryoBayAnswers) {
  struct Case {
    const char* line;
    const char* kind;
  };
  const Case cases[] = {
      {"solve", "cryo-hint"},
      {"decode", "cryo-hint"},
      {"decode binary", "cryo-solve"},
      {"solve BINARY", "cryo-solve"},
      {"decode 1010", "cryo-solve"},
      {"decode 10101010", "cryo-solve"},
      {"Decode nonbinarypattern", "cryo-solve"},
      {"decode 101", "cryo-hint"},
      {"decode 1 0 1 0", "cryo-hint"},
      {"answer binary", "cryo-description"},
      {"route binary", "cryo-description"},
      {"merge with aura", "cryo-description"},
      {"stabilize reactor", "cryo-description"},
  };
  for (const Case& c : cases) {
    // A new Game for each case keeps a solve in one row from leaving the flag set for the next.
    Game g;
    g.Say(c.line);
    EXPECT_EQ(g.kind, c.kind) << c.line;
    // The flag goes up only with a cryo-solve reply, never with a hint or a description.
    EXPECT_EQ(g.FlagOn("cryo_puzzle_solved"), std::string(c.kind) == "cryo-solve") << c.line;
  }
}

TEST(RulesPuzzles, CryoBaySolvedOpensTheHatchThenStaysSolved) {
  Game g;
  g.Say("decode binary");
  // South from the starting room is a move to the corridor once the cryo puzzle has been solved.
  g.Say("south");
  EXPECT_EQ(g.kind, "move");
  EXPECT_EQ(g.GetCurrentRoom(), "corridor");

  Game h;
  h.Flag("cryo_puzzle_solved");  // the torch got there first
  struct Case {
    const char* line;
    const char* kind;
  };
  // With the flag already set, a right answer gets cryo-already. A bare solve still hints, because
  // the answer is judged before the solved flag. Answer is not a cryo verb at all, so it gets the
  // description.
  for (const Case& c :
       {Case{"solve binary", "cryo-already"}, Case{"solve", "cryo-hint"}, Case{"answer", "cryo-description"}}) {
    h.Say(c.line);
    EXPECT_EQ(h.kind, c.kind) << c.line;
  }
}

TEST(RulesPuzzles, PowerRoutingChoosesOnceAndShiftsTrust) {
  struct Case {
    const char* line;
    const char* choice;
    std::int64_t jace;
    std::int64_t selene;
  };
  // The rows show how the target is chosen. Defense and the singular weapon both count as weapons,
  // and "wildlife" counts as life because it contains "life". A line naming both sides goes to
  // life support. Each row expects the trust values reached after one routing from a new game.
  const Case cases[] = {
      {"route power to weapons", "weapons", 4, 1},
      {"connect defense", "weapons", 4, 1},
      {"power weapon", "weapons", 4, 1},
      {"Route Power To Life Support", "life_support", 1, 4},
      {"power life", "life_support", 1, 4},
      {"route power to wildlife", "life_support", 1, 4},
      {"route power to life support and weapons", "life_support", 1, 4},
  };
  for (const Case& c : cases) {
    Game g;
    g.At("engineering");
    g.Say(c.line);
    EXPECT_EQ(g.kind, std::string(c.choice) == "weapons" ? "power-weapons" : "power-life") << c.line;
    EXPECT_TRUE(g.FlagOn("engineering_puzzle_solved"));
    EXPECT_EQ(g.PowerChoice(), c.choice);
    EXPECT_EQ(g.TrustOf("jace"), c.jace) << c.line;
    EXPECT_EQ(g.TrustOf("selene"), c.selene) << c.line;

    // Once per game, to either side.
    const std::string after = g.Snapshot();
    // The snapshot taken after the first routing lets these lines prove that nothing else moves
    // state. Repeats to either side get the same fixed reply, a bare "route power" only hints, and
    // "solve" is no power verb.
    for (const char* again : {"route power to weapons", "route power to life support"}) {
      EXPECT_EQ(g.Say(again), "Power has already been rerouted.");
    }
    g.Say("route power");
    EXPECT_EQ(g.kind, "power-hint");
    g.Say("solve life");
    EXPECT_EQ(g.kind, "power-description");
    EXPECT_EQ(g.Snapshot(), after);
  }
}

TEST(RulesPuzzles, PowerRoutingAtTheTrustLimits) {
  Game g;
  // Trust starts at the bounds, so the shift would leave the 0 to 5 range. The reply still reports
  // both changes, while the stored values stay at 5 and 0.
  g.At("engineering").Trust("selene", 5).Trust("jace", 0);
  const std::string reply = g.Say("route power to life support");
  EXPECT_TRUE(reply.ends_with("[Selene's trust increased, Jace's trust decreased]"));
  EXPECT_EQ(g.TrustOf("selene"), 5);
  EXPECT_EQ(g.TrustOf("jace"), 0);

  Game h;
  h.At("engineering").Trust("jace", 4).Trust("selene", 0);
  h.Say("power weapons");
  EXPECT_EQ(h.kind, "power-weapons");
  EXPECT_EQ(h.TrustOf("jace"), 5);
  EXPECT_EQ(h.TrustOf("selene"), 0);
}

TEST(RulesPuzzles, CaptainsRiddle) {
  struct Case {
    const char* line;
    const char* kind;
  };
  // The answer must be "dark matter" with exactly one space, in any case, and other text may
  // surround it. Run together or double-spaced, it only hints. Decode, merge and stabilize are not
  // riddle verbs and get the plain riddle kind.
  const Case cases[] = {
      {"answer Dark Matter", "riddle-solve"},
      {"solve it: DARK MATTER!", "riddle-solve"},
      {"answer darkmatter", "riddle-hint"},
      {"answer dark  matter", "riddle-hint"},
      {"answer", "riddle-hint"},
      {"decode dark matter", "riddle"},
      {"merge with aura", "riddle"},
      {"stabilize reactor", "riddle"},
  };
  for (const Case& c : cases) {
    Game g;
    g.At("bridge");
    g.Say(c.line);
    EXPECT_EQ(g.kind, c.kind) << c.line;
    EXPECT_EQ(g.FlagOn("bridge_puzzle_solved"), std::string(c.kind) == "riddle-solve") << c.line;
  }
  Game g;
  g.At("bridge");
  EXPECT_NE(g.Say("answer dark matter").find("The answer was indeed 'Dark Matter'."), std::string::npos);
  g.Say("answer dark matter");
  EXPECT_EQ(g.kind, "riddle-already");
  // A wrong answer after solving still hints, since the answer is judged before the solved flag.
  g.Say("answer quasar");
  EXPECT_EQ(g.kind, "riddle-hint");
}

TEST(RulesPuzzles, NoPuzzleOutsideThePuzzleRooms) {
  const std::string_view puzzleRooms[] = {"cryo_bay", "engineering", "bridge", "escape_bay"};
  for (const world::Room& room : world::Rooms()) {
    // The four puzzle rooms are skipped; every other room in the world list must reject all five
    // puzzle lines.
    if (std::find(std::begin(puzzleRooms), std::end(puzzleRooms), room.key) != std::end(puzzleRooms)) continue;
    for (const char* line :
         {"solve binary", "merge with aura", "stabilize reactor", "route power to weapons", "answer dark matter"}) {
      Game g;
      g.At(std::string(room.key));
      g.SayUnchanged(line);
      EXPECT_EQ(g.kind, "not-understood") << room.key << ": " << line;
    }
  }
}
