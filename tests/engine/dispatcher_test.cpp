/*
 * Checks which handler the extended engine's ProcessCommand picks for a line, what it hands over,
 * and what the status report says. Recorder swaps each handler for one that returns its own name
 * and arguments, so a reply shows the choice made. The escape-bay ending rules and the status
 * report stay real, and their replies are held to the window's contract through rules::Checked.
 * Each case starts from a fresh Recorder or Probe, so no state carries from one line to the next.
 */
#include <gtest/gtest.h>

#include "tests/engine/probe.h"
#include "tests/engine/rules_helpers.h"

namespace {

// Records which handler the dispatcher chose, and with what.
struct Recorder : Probe {
  std::string ProcessPuzzleCommand(const std::string& v, const std::string& r) override {
    return "puzzle[" + v + "|" + r + "]";
  }
  std::string ProcessHiddenLoreSearch(const std::string& r) override { return "find[" + r + "]"; }
  std::string ProcessReadCommand(const std::string& r) override { return "read[" + r + "]"; }
  std::string ProcessGiveCommand(const std::string& r) override { return "give[" + r + "]"; }
  std::string ProcessTakeCommand(const std::string& a) override { return "take[" + a + "]"; }
  std::string ProcessUseCommand(const std::string& a) override { return "use[" + a + "]"; }
  std::string GetGameStatus() override { return "status"; }
};

// A new game: the player is in the cryo bay, all three characters are at trust 2 of 5, no puzzle
// is solved, no lore is found and nothing is carried.
const std::string kFreshStatus =
    "=== GAME STATUS ===\n"
    "\n"
    "Location: Cryo bay\n"
    "\n"
    "NPC Trust Levels:\n"
    "- Lt. Jace Thorn: 2/5\n"
    "- Dr. Selene Varrin: 2/5\n"
    "- AURA AI: 2/5\n"
    "\n"
    "Puzzles Solved:\n"
    "- Cryo Bay: ✗\n"
    "- Engineering: ✗\n"
    "- Bridge: ✗\n"
    "\n"
    "Hidden Lore Discovered: 0/4\n"
    "\n"
    "Your inventory is empty.";

}  // namespace

TEST(Dispatcher, VerbsRestAndPassThrough) {
  struct Case {
    const char* line;
    const char* reply;
  };
  // Verbs match in any case while the rest keeps its own case, so "DECODE Pattern" gives
  // decode|Pattern. find trims the blank left after the verb, but read keeps inner blanks. Any
  // line that starts with status gives the report. take's argument arrives in lower case.
  const Case cases[] = {
      {"solve 1010", "puzzle[solve|1010]"},
      {"DECODE Pattern", "puzzle[decode|Pattern]"},
      {"answer", "puzzle[answer|]"},
      {"route power to life support", "puzzle[route|power to life support]"},
      {"power weapons", "puzzle[power|weapons]"},
      {"connect wires", "puzzle[connect|wires]"},
      {"merge with aura", "puzzle[merge|with aura]"},
      {"stabilize reactor", "puzzle[stabilize|reactor]"},
      {"find  crew logs", "find[crew logs]"},
      {"Discover Maintenance Shafts", "find[Maintenance Shafts]"},
      {"read crew  logs", "read[crew  logs]"},
      {"examine", "read[]"},
      {"read", "read[]"},
      {"give", "give[]"},
      {"give Toolkit to Jace", "give[Toolkit to Jace]"},
      {"STATUS", "status"},
      {"status of the ship", "status"},
      {"Take Toolkit", "take[toolkit]"},
      {"use shuttle", "use[shuttle]"},
  };
  for (const Case& c : cases) {
    Recorder g;
    EXPECT_EQ(g.ProcessCommand(c.line), c.reply) << c.line;
  }
}

TEST(Dispatcher, EndingPhrasesOnlyInTheEscapeBay) {
  struct Case {
    const char* line;
    const char* notReached;
  };
  // In the escape bay these lines must not reach the handlers they reach elsewhere.
  const Case cases[] = {
      {"use shuttle", "use[shuttle]"},
      {"use shuttlecraft", "use[shuttlecraft]"},
      {"merge with AURA", "puzzle[merge|with AURA]"},
      {"stabilize the reactor", "puzzle[stabilize|the reactor]"},
      {"take core", "take[core]"},
      {"take alien", "take[alien]"},
      {"take scorecard", "take[scorecard]"},
  };
  for (const Case& c : cases) {
    Recorder g;
    // The room key matches in any case, so Escape_Bay counts as the escape bay.
    g.mCurrentRoom = "Escape_Bay";
    // There the ending rules answer, which no recorder stands in for: a real reply.
    EXPECT_NE(rules::Checked(c.line, g.ProcessCommand(c.line)), c.notReached) << c.line;
    // The same line in another room must reach its handler, so the difference comes from the room
    // alone.
    Recorder elsewhere;
    elsewhere.mCurrentRoom = "bridge";
    EXPECT_EQ(elsewhere.ProcessCommand(c.line), c.notReached) << c.line;
  }
  // In the escape bay only the ending phrases are taken over. Other uses and takes, a bare merge
  // and "stabilize ship" still reach their handlers.
  Recorder g;
  g.mCurrentRoom = "escape_bay";
  EXPECT_EQ(g.ProcessCommand("use toolkit"), "use[toolkit]");
  EXPECT_EQ(g.ProcessCommand("take toolkit"), "take[toolkit]");
  EXPECT_EQ(g.ProcessCommand("merge"), "puzzle[merge|]");
  EXPECT_EQ(g.ProcessCommand("stabilize ship"), "puzzle[stabilize|ship]");
}

TEST(Status, FreshGameReportExactly) {
  Probe g;
  EXPECT_EQ(rules::Checked("status", g.ProcessCommand("status")), kFreshStatus);
}

TEST(Status, LocationTrustMarksAndLore) {
  Probe g;
  // The location turns underscores into blanks and raises the first letter, keeping the rest.
  // CREW_QUARTERS shows as CREW QUARTERS, and élan_vital as Élan vital, whose first letter is
  // multi-byte.
  g.mCurrentRoom = "CREW_QUARTERS";
  g.mNPCTrust.Set("jace", std::int64_t{5});
  // A character missing from the trust dictionary reads as 0/5, and a missing puzzle flag reads as
  // ✗.
  g.mNPCTrust.Remove("aura");
  g.mGameFlags.Set("engineering_puzzle_solved", true);
  g.mGameFlags.Remove("bridge_puzzle_solved");
  g.mHiddenLore.Set("black_box", true);
  g.mHiddenLore.Set("crew_logs", true);
  // attic is not one of the world's lore entries, yet it counts: three true entries give 3/4. Only
  // the two known entries are listed, in the world's order rather than the order they were set.
  // The inventory follows after a blank line, by its key.
  g.mHiddenLore.Set("attic", true);
  g.mPlayerInventory.Set("toolkit", true);
  std::string s = rules::Checked("status", g.GetGameStatus());
  EXPECT_NE(s.find("Location: CREW QUARTERS\n"), std::string::npos);
  EXPECT_NE(s.find("- Lt. Jace Thorn: 5/5\n"), std::string::npos);
  EXPECT_NE(s.find("- AURA AI: 0/5\n"), std::string::npos);
  EXPECT_NE(s.find("- Cryo Bay: ✗\n- Engineering: ✓\n- Bridge: ✗\n"), std::string::npos);
  EXPECT_NE(s.find("Hidden Lore Discovered: 3/4\n"
                   "- Crew Debates: Logs reveal heated arguments about alien artifact\n"
                   "- Bio-Mutations: Black box shows crew cellular changes\n\ntoolkit"),
            std::string::npos)
      << s;

  g.mCurrentRoom = "";
  EXPECT_NE(rules::Checked("status", g.GetGameStatus()).find("Location: \n"), std::string::npos);
  g.mCurrentRoom = "élan_vital";
  EXPECT_NE(rules::Checked("status", g.GetGameStatus()).find("Location: Élan vital\n"), std::string::npos);
}
