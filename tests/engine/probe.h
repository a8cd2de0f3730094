#pragma once
// Opens the engine's state to the tests.
#include "game_logic_extended.h"

struct Probe : GameLogicExtended {
  using GameEngine::mCurrentRoom;
  using GameEngine::mGameEnded;
  using GameEngine::mGameFlags;
  using GameEngine::mHiddenLore;
  using GameEngine::mNPCTrust;
  using GameEngine::mPlayerInventory;
  using GameEngine::mRoomItems;

  // The item dictionary of one room, or null.
  const Dictionary* Room(const std::string& key) const {
    const Value* v = mRoomItems.Find(key);
    const DictionaryPtr* d = v ? std::get_if<DictionaryPtr>(v) : nullptr;
    return d ? d->get() : nullptr;
  }
};
