#pragma once
// Item names as the player types them, and the item dictionaries nested in the state.
#include <string>
#include <string_view>

#include "engine/dictionary.h"
#include "engine/text.h"

namespace items {

// "Plasma Torch" -> plasma_torch. Nothing is trimmed: a leading blank stays as a leading "_".
inline std::string ItemKey(std::string_view name) { return text::ReplaceAll(text::Lower(name), " ", "_"); }

// The three names under which the keycard fragments may be held or typed.
inline constexpr std::string_view kFragmentKeys[] = {"keycard_fragment", "keycard_fragments", "fragments"};

inline bool IsFragmentKey(std::string_view key) {
  for (auto k : kFragmentKeys) {
    if (key == k) return true;
  }
  return false;
}

// The item dictionary stored under a room key, or null when there is none (a save text may
// also put something other than a dictionary there).
inline Dictionary* RoomItems(const Dictionary& rooms, std::string_view room) {
  const Value* v = rooms.Find(room);
  const DictionaryPtr* d = v ? std::get_if<DictionaryPtr>(v) : nullptr;
  return d ? d->get() : nullptr;
}

// An item key as the player reads it: blanks for "_".
inline std::string DisplayName(std::string_view key) { return text::ReplaceAll(key, "_", " "); }

}  // namespace items
