/*
 * Checks that saving a state with SerializeGameState and loading it back reproduces it. The states
 * come from three sources: a new game, hand-set states that play can reach, and every state along
 * seeded random walks through the command vocabulary. Each state is passed to ExpectRoundTrip. The
 * walks change the state through ProcessCommand, and their traces carry the command trail so a
 * failing state can be replayed.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "tests/engine/mid_game.h"
#include "tests/engine/probe.h"
#include "tests/engine/round_trip.h"
#include "tests/engine/rules_helpers.h"

TEST(SaveRoundTrip, FreshGame) {
  Probe g;
  // ExpectRoundTrip is the shared check applied to each state in this file.
  ExpectRoundTrip(g);
  // The empty power_choice comes back as the empty text, not as a number.
  Probe loaded;
  // Loading into a second Probe lets the test inspect the stored variant alternative directly,
  // which a comparison of text forms would not show.
  ASSERT_TRUE(loaded.LoadGameState(g.SerializeGameState()));
  EXPECT_EQ(*loaded.mGameFlags.Find("power_choice"), Value(std::string()));
}

// States play can reach, set directly so they do not depend on the rules.
TEST(SaveRoundTrip, PlayedStates) {
  Probe g;
  SetMidGame(g);
  ExpectRoundTrip(g);

  // Then at the escape bay with the keycard and the last lore entry, trust at its top, the game over.
  g.mCurrentRoom = "escape_bay";
  g.mGameEnded = true;
  g.mPlayerInventory.Set("encrypted_keycard", true);
  // The keycard stays in the bridge dictionary as false instead of being removed, the same form in
  // which the writer test sees the taken torch written.
  g.Room("bridge")->Set("encrypted_keycard", false);
  g.mNPCTrust.Set("jace", std::int64_t{5});
  g.mHiddenLore.Set("ai_terminal_7", true);
  ExpectRoundTrip(g);

  g.mGameFlags.Set("power_choice", std::string("life_support"));
  // An empty inventory is written as an empty member, which the reader turns into an empty
  // dictionary rather than into defaults.
  g.mPlayerInventory.Clear();
  ExpectRoundTrip(g);
}

// Random walks through the command vocabulary: every state they pass through must survive a save
// and a load.
TEST(SaveRoundTrip, RandomWalks) {
  // The lines cover moves, takes, uses, reading, talks, gifts, discoveries, puzzle answers and one
  // unknown word, so the walks can reach many flags and item placements.
  const std::vector<std::string> commands = {"look",
                                             "look around",
                                             "search",
                                             "inventory",
                                             "help",
                                             "status",
                                             "north",
                                             "south",
                                             "east",
                                             "west",
                                             "go bridge",
                                             "go escape",
                                             "go corridor",
                                             "go engineering",
                                             "move crew_quarters",
                                             "go medbay",
                                             "go cryo",
                                             "exit",
                                             "take plasma torch",
                                             "take keycard fragment",
                                             "take toolkit",
                                             "take ration pack",
                                             "take crew logs",
                                             "take data tablet",
                                             "take coolant canister",
                                             "take black box",
                                             "take encrypted keycard",
                                             "use plasma torch",
                                             "use keycard fragment",
                                             "use toolkit",
                                             "use ration pack",
                                             "use data tablet",
                                             "use coolant canister",
                                             "use encrypted keycard",
                                             "read crew logs",
                                             "examine black box",
                                             "talk jace",
                                             "talk to selene",
                                             "talk aura",
                                             "give ration pack to jace",
                                             "give coolant canister to selene",
                                             "give data tablet to aura",
                                             "give black box to selene",
                                             "discover maintenance shafts",
                                             "find ai terminal 7",
                                             "discover crew logs",
                                             "find black box",
                                             "solve",
                                             "decode pattern",
                                             "answer time",
                                             "route power to life support",
                                             "route power to weapons",
                                             "power weapons",
                                             "connect",
                                             "use shuttle",
                                             "merge with aura",
                                             "stabilize reactor",
                                             "take alien core",
                                             "dance"};
  // Twenty-five seeds of 80 steps each make 2000 commands. A fixed seed repeats a walk with the
  // same standard library, since the mapping the distribution applies is left to each
  // implementation.
  for (unsigned seed = 1; seed <= 25; ++seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::size_t> pick(0, commands.size() - 1);
    Probe g;
    std::string trail;
    for (int step = 0; step < 80; ++step) {
      const std::string& command = commands[pick(rng)];
      // The trail grows with each command, so a failure's trace lists the whole walk up to that
      // state.
      trail += command + "; ";
      SCOPED_TRACE("seed " + std::to_string(seed) + " after: " + trail);
      rules::Checked(command, g.ProcessCommand(command));
      // Checked after every command, not only at the end, so the first state that fails to survive
      // is the one reported.
      ExpectRoundTrip(g);
      // HasFailure covers the whole test, so the first failure ends all remaining walks instead of
      // repeating the same report.
      if (::testing::Test::HasFailure()) return;
    }
  }
}
