#pragma once
// A game halfway through, set directly so that it does not depend on the rules: two puzzles
// solved, the torch and the canister taken from their rooms, trust moved both ways, a text flag
// and one lore entry found. The save tests check it and the save benchmark writes and reads it.
#include "tests/engine/probe.h"

inline void SetMidGame(Probe& g) {
  g.mCurrentRoom = "medbay";
  g.mPlayerInventory.Set("plasma_torch", true);
  g.mPlayerInventory.Set("coolant_canister", true);
  g.Room("cryo_bay")->Set("plasma_torch", false);
  g.Room("medbay")->Set("coolant_canister", false);
  g.mNPCTrust.Set("selene", std::int64_t{4});
  g.mNPCTrust.Set("aura", std::int64_t{0});
  g.mGameFlags.Set("cryo_puzzle_solved", true);
  g.mGameFlags.Set("engineering_puzzle_solved", true);
  g.mGameFlags.Set("power_choice", std::string("weapons"));
  g.mHiddenLore.Set("black_box", true);
}
