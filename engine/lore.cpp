// Hidden lore: searching for it by place or subject, and reading the items that hold it.
#include "engine/game_logic_extended.h"
#include "engine/item_key.h"
#include "engine/text.h"
#include "engine/world.h"

// The search text is turned into an item key, so "crew quarters" becomes crew_quarters, and is
// compared with each entry's search words; the first entry that matches wins. Its discovery text
// is returned once and the key is set true in mHiddenLore, so later searches only report it as
// found.
std::string GameLogicExtended::ProcessHiddenLoreSearch(const std::string& rest) {
  const std::string searchKey = items::ItemKey(rest);
  for (const world::LoreEntry& entry : world::Lore()) {
    bool matches = false;
    for (auto word : entry.searchWords) matches = matches || searchKey == word;
    if (!matches) continue;
    if (LoreFound(entry.key)) return "You've already discovered the hidden lore here.";
    mHiddenLore.Set(entry.key, true);
    return std::string(entry.discovery);
  }
  return "There doesn't appear to be any hidden lore in this location. Try searching specific areas like "
         "'maintenance shafts', 'crew quarters', 'medbay', or 'ai terminal'.";
}

std::string GameLogicExtended::ProcessReadCommand(const std::string& rest) {
  const std::string key = items::ItemKey(rest);
  if (!HasItem(key)) return "You don't have a " + rest + " to read.";
  // Reading either of these items searches the lore using the item key itself as the search text.
  if (key == "crew_logs" || key == "black_box") return ProcessHiddenLoreSearch(key);
  if (key == "data_tablet") {
    return "The data tablet contains various ship diagnostics and can interface with ship systems.";
  }
  return "You examine the " + rest + " but find no readable text.";
}
