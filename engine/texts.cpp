// The texts the player reads about the state: rooms, inventory and lore.
#include "engine/game_engine.h"
#include "engine/item_key.h"
#include "engine/text.h"
#include "engine/world.h"

// Each passage is chosen by its flag. The choices follow after an empty line, and then the items
// that are present follow after another empty line.
std::string GameEngine::GetRoomDescription(const std::string& room) {
  std::string key = text::Lower(room);
  std::string description;
  if (const world::Room* known = world::RoomCalled(key)) {
    for (const world::Passage& passage : known->description) {
      // `||` binds tighter than `?:`: a fixed passage, or a set flag, picks `text`.
      description += passage.flag.empty() || FlagIsSet(passage.flag) ? passage.text : passage.otherwise;
    }
    if (known->choices.size() > 0) {
      description += text::kLineEnd;
      description += text::kLineEnd;
      description += text::Join(std::vector<std::string>(known->choices.begin(), known->choices.end()), text::kLineEnd);
    }
  } else {
    description = "You are in an unknown location.";
  }

  std::vector<std::string> names;
  if (const Value* v = mRoomItems.Find(key)) {
    if (const DictionaryPtr* items = std::get_if<DictionaryPtr>(v); items && *items) {
      // Items are listed in the dictionary's own order, and entries that are not true are skipped.
      for (const auto& [item, present] : **items) {
        if (!IsTrue(&present)) continue;
        // The fragment entry, in any letter case, is shown in the plural.
        names.push_back(text::EqualsNoCase(item, "keycard_fragment") ? "keycard fragments" : items::DisplayName(item));
      }
    }
  }
  if (names.empty()) return description;
  description += text::kLineEnd;
  description += text::kLineEnd;
  return description + "You can see: " + text::Join(names, ", ") + ".";
}

std::string GameEngine::GetInventoryList() {
  std::vector<std::string> names;
  // Only entries that read true are listed or counted.
  for (const auto& [item, held] : mPlayerInventory) {
    if (IsTrue(&held)) names.push_back(items::DisplayName(item));
  }
  if (names.empty()) return "Your inventory is empty.";
  return text::Join(names, ", ");
}

std::int64_t GameEngine::GetInventoryCount() {
  std::int64_t count = 0;
  for (const auto& [item, held] : mPlayerInventory) {
    if (IsTrue(&held)) ++count;
  }
  return count;
}

std::string GameEngine::GetLoreStatus() {
  std::int64_t found = 0;
  std::vector<std::string> names;
  // `found` counts every true entry. Names come only from keys that match a table entry without
  // regard to case, so the count and the names can differ.
  for (const auto& [key, value] : mHiddenLore) {
    if (!IsTrue(&value)) continue;
    ++found;
    for (const world::LoreEntry& lore : world::Lore()) {
      if (text::EqualsNoCase(key, lore.key)) names.emplace_back(lore.name);
    }
  }
  // The total is the table size: two found gives "Lore: 2/4 (Crew Debates, Bio-Mutations)".
  std::string status = "Lore: " + std::to_string(found) + "/" + std::to_string(world::Lore().size());
  if (!names.empty()) status += " (" + text::Join(names, ", ") + ")";
  return status;
}
