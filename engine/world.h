#pragma once
// The world's fixed facts, each kept once: the hidden lore, the characters and the items the rooms
// start with. A new game, the save text reader, the rules and the status texts all read them here.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/dictionary.h"

namespace world {

struct LoreEntry {
  std::string_view key;      // in the state and the save text
  std::string_view name;     // in the lore status line, and opening its line in the game status
  std::string_view summary;  // the rest of that game status line
  std::initializer_list<std::string_view> searchWords;  // a search key must equal one of them whole
  std::string_view discovery;                           // the reply that finds it
};

struct Character {
  std::string_view key;                           // in the trust dictionary
  std::initializer_list<std::string_view> names;  // what the player may call them, lowercase
  std::string_view statusName;                    // in the game status
  std::int64_t startingTrust;
};

struct RoomStart {
  std::string_view room;
  std::initializer_list<std::string_view> items;
};

inline constexpr std::int64_t kMaxTrust = 5;

// Each list in the order a new game sets it up, which is also the order of the save text.
std::span<const LoreEntry> Lore();
std::span<const Character> Characters();
std::span<const RoomStart> StartingItems();

// The character the player means by a lowercase name, or null.
const Character* CharacterCalled(std::string_view name);

// The dictionaries a new game starts with.
Dictionary StartingTrust();
Dictionary UnfoundLore();

// A room key as the status shows it: blanks for "_", the first character upper-cased
// ("cryo_bay" -> "Cryo bay"). Any text is taken, since a save text may name any room.
std::string RoomDisplayName(std::string_view room);

}  // namespace world
