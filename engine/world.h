#pragma once
// The world's fixed facts, each kept once: the rooms, the hidden lore and the characters. A new
// game, movement, the room texts, the save text reader, the rules and the status texts read them here.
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

// A piece of a room's description: the same text always, or one of two texts picked by a flag
// (a flag that is missing or has no Boolean reading counts as not set).
struct Passage {
  std::string_view text;       // always, or while `flag` is set
  std::string_view flag;       // empty for a fixed text
  std::string_view otherwise;  // while `flag` is not set
};

constexpr Passage Fixed(std::string_view text) { return {text, {}, {}}; }
constexpr Passage ByFlag(std::string_view flag, std::string_view whenSet, std::string_view whenNotSet) {
  return {whenSet, flag, whenNotSet};
}

// One way out of a room, taken by any of its ways: words as the player typed them after a room
// name has been read as its way (below). A locked exit stays shut, with its own reply, until its
// flag is set; the way back is an exit of the other room, with a lock of its own or none.
struct Exit {
  std::initializer_list<std::string_view> ways;
  std::string_view to;
  std::string_view lock = {};        // a flag, or empty for an open exit
  std::string_view lockedText = {};  // the reply while `lock` is not set
};

// A room. Its description is its passages run together, then its choices (if any) one to a line,
// set off by an empty line; the items lying there follow as a list. A key that names no room is
// described as an unknown location (its items, if a save text put any there, are still listed),
// and no exit leads out of it.
//
// Names: the words that the player may use for the room after "go" or "move". Each is read as the
// first way of the first exit, in table order, that leads into the room, and that in every room,
// before the room the player stands in is looked at: "go medbay" is "go south" from the corridor,
// and also from the cryo bay, where south is the corridor. For most rooms this is the room's
// direction from the corridor; the escape bay's is "escape", from the bridge. The corridor and the
// bridge have no names: their keys are themselves ways ("go corridor", "go bridge").
struct Room {
  std::string_view key;  // in the state, the save text and the exits
  std::initializer_list<Passage> description;
  std::initializer_list<std::string_view> choices = {};
  std::initializer_list<Exit> exits = {};
  std::initializer_list<std::string_view> items = {};  // at the start, in order; none: no item entry
  std::initializer_list<std::string_view> names = {};  // lowercase
};

inline constexpr std::int64_t kMaxTrust = 5;

// Each list in the order a new game sets it up, which is also the order of the save text.
std::span<const Room> Rooms();
std::span<const LoreEntry> Lore();
std::span<const Character> Characters();

// The room with this key (compared exactly: the caller lowercases), or null.
const Room* RoomCalled(std::string_view key);

// A word typed after "go" or "move": a room's name becomes the way into that room (see Room),
// any other word stays as it is.
std::string_view WayByName(std::string_view word);

// The character the player means by a lowercase name, or null.
const Character* CharacterCalled(std::string_view name);

// The dictionaries a new game starts with.
Dictionary StartingTrust();
Dictionary UnfoundLore();

// A room key as the status shows it: blanks for "_", the first character upper-cased
// ("cryo_bay" -> "Cryo bay"). Any text is taken, since a save text may name any room.
std::string RoomDisplayName(std::string_view room);

}  // namespace world
