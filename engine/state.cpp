// Engine state: construction, the world, trust, items and flags.
#include "engine/game_engine.h"
#include "engine/game_logic_extended.h"
#include "engine/item_key.h"
#include "engine/text.h"
#include "engine/world.h"

// Trust and lore come from the world tables: each character at its starting trust and each lore
// key false. Room items and flags are laid out before the player is put in the cryo bay.
GameEngine::GameEngine() {
  mCurrentRoom = "";
  mGameEnded = false;
  mNPCTrust = world::StartingTrust();
  mHiddenLore = world::UnfoundLore();
  InitializeRooms();
  mCurrentRoom = "cryo_bay";
}

// These three flags go into this object's own flag dictionary.
GameLogicExtended::GameLogicExtended() {
  for (const char* flag : {"medbay_systems_cooled", "engineering_accessed", "shuttle_repaired"})
    mGameFlags.Set(flag, false);
}

// Each room's items become a nested dictionary of item key to true. A room with no items gets no
// entry, so IsItemInRoom answers false for it through the missing-entry path.
void GameEngine::InitializeRooms() {
  for (const world::Room& room : world::Rooms()) {
    if (room.items.size() == 0) continue;  // no entry at all (the corridor, the escape bay)
    auto items = NewDictionary();
    for (auto item : room.items) items->Set(item, true);
    mRoomItems.Set(room.key, items);
  }
  mGameFlags.Set("cryo_puzzle_solved", false);
  mGameFlags.Set("engineering_puzzle_solved", false);
  mGameFlags.Set("bridge_puzzle_solved", false);
  // This flag holds a text rather than a Boolean; FlagText reads it.
  mGameFlags.Set("power_choice", std::string());
  mGameFlags.Set("met_jace", false);
  mGameFlags.Set("met_selene", false);
  mGameFlags.Set("aura_active", false);
}

std::string GameEngine::GetCurrentRoom() { return mCurrentRoom; }

bool GameEngine::IsGameEnded() { return mGameEnded; }

// Names are lowercased, so "Jace" and "jace" share one entry; a name with no entry reads as 0.
std::int64_t GameEngine::GetNPCTrust(const std::string& name) {
  const Value* v = mNPCTrust.Find(text::Lower(name));
  return v ? IntegerReading(*v) : 0;
}

void GameEngine::ModifyNPCTrust(const std::string& name, std::int64_t change) {
  std::int64_t current = GetNPCTrust(name);
  // Saturating: a loaded trust far outside 0..5 must not overflow.
  std::int64_t sum;
  // On overflow the result takes the extreme on the side of the change's sign, and the clamps
  // below then turn it into 5 or 0.
  if (__builtin_add_overflow(current, change, &sum)) sum = change > 0 ? INT64_MAX : INT64_MIN;
  // Clamps to 0..kMaxTrust (5): trust 4 with change +3 gives 7, then 5; trust 1 with change -3
  // gives -2, then 0.
  if (sum > world::kMaxTrust) sum = world::kMaxTrust;
  if (sum < 0) sum = 0;
  mNPCTrust.Set(text::Lower(name), sum);
}

bool GameEngine::HasItem(const std::string& itemName) {
  std::string key = items::ItemKey(itemName);
  // An entry for the key decides alone, even a false one; the fragment aliases are tried only when
  // the key has no entry.
  if (const Value* v = mPlayerInventory.Find(key)) return IsTrue(v);
  if (items::IsFragmentKey(key)) {
    for (auto alias : items::kFragmentKeys) {
      if (IsTrue(mPlayerInventory.Find(alias))) return true;
    }
  }
  return false;
}

// The room is lowercased and the item passes through ItemKey. A room with no entry, or whose entry
// is not a dictionary, has no items.
bool GameEngine::IsItemInRoom(const std::string& itemName, const std::string& room) {
  const Value* items = mRoomItems.Find(text::Lower(room));
  if (!items) return false;
  const DictionaryPtr* dict = std::get_if<DictionaryPtr>(items);
  return dict && *dict && IsTrue((*dict)->Find(items::ItemKey(itemName)));
}

void GameEngine::SetGameFlag(const std::string& key, const Value& value) { mGameFlags.Set(key, value); }

bool GameEngine::FlagIsSet(std::string_view key) const { return IsTrue(mGameFlags.Find(key)); }

bool GameEngine::LoreFound(std::string_view key) const { return IsTrue(mHiddenLore.Find(key)); }

std::string GameEngine::FlagText(std::string_view key) const {
  const Value* v = mGameFlags.Find(key);
  // A missing flag or a dictionary-valued one reads as empty text.
  if (!v || std::holds_alternative<DictionaryPtr>(*v)) return {};
  return TextForm(*v);
}
