#pragma once
// Opens the engine's state to the tests and the benchmarks, with the readings they share.
#include <string>

#include "engine/game_logic_extended.h"
#include "engine/item_key.h"

struct Probe : GameLogicExtended {
  using GameEngine::mCurrentRoom;
  using GameEngine::mGameEnded;
  using GameEngine::mGameFlags;
  using GameEngine::mHiddenLore;
  using GameEngine::mNPCTrust;
  using GameEngine::mPlayerInventory;
  using GameEngine::mRoomItems;

  // The item dictionary of one room, or null.
  Dictionary* Room(const std::string& key) const { return items::RoomItems(mRoomItems, key); }

  bool Holds(const char* key) const { return IsTrue(mPlayerInventory.Find(key)); }
  bool InInventory(const char* key) const { return mPlayerInventory.HasKey(key); }
  bool FlagOn(const char* key) const { return IsTrue(mGameFlags.Find(key)); }
  std::string PowerChoice() const { return FlagText("power_choice"); }
  bool LoreOn(std::string_view key) const { return IsTrue(mHiddenLore.Find(key)); }
  std::int64_t TrustOf(const char* who) { return GetNPCTrust(who); }

  // The whole state as one text, to show that something changed nothing.
  std::string Snapshot() const {
    std::string s = mCurrentRoom + (mGameEnded ? " ended" : " playing");
    for (const Dictionary* d : {&mGameFlags, &mHiddenLore, &mNPCTrust, &mPlayerInventory}) s += " |" + Dump(*d);
    return s + " |" + Dump(mRoomItems);
  }

 private:
  static std::string Dump(const Dictionary& d) {
    std::string s;
    for (const auto& [key, value] : d) {
      s += " " + key + "=";
      const DictionaryPtr* nested = std::get_if<DictionaryPtr>(&value);
      s += nested ? "{" + Dump(**nested) + " }" : TextForm(value);
    }
    return s;
  }
};
