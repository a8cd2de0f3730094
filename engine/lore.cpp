// Hidden lore: searching for it by place or subject, and reading the items that hold it.
#include "game_logic_extended.h"
#include "item_key.h"
#include "text.h"

namespace {

struct LoreGroup {
  const char* key;
  std::initializer_list<std::string_view> searchWords;  // the whole search key must equal one
  const char* discovery;
};

const LoreGroup kLoreGroups[] = {
    {"crew_logs",
     {"crew_quarters", "quarters", "crew_logs", "logs"},
     "📚 Hidden Lore Discovered: You find encrypted personal logs tucked behind a loose bulkhead "
     "panel. They record heated debates among the crew about an alien artifact brought aboard shortly "
     "before the jump. Some called it dangerous and begged the captain to jettison it; others called it "
     "humanity's greatest discovery."},
    {"black_box",
     {"medbay", "medical", "black_box"},
     "📚 Hidden Lore Discovered: The black box contains disturbing bio-scan data. In the final hours "
     "before the failed jump, crew members showed cellular mutations that no medical system could "
     "explain. Something aboard was changing them at a molecular level."},
    {"maintenance_shafts",
     {"maintenance", "shafts", "maintenance_shafts", "shaft"},
     "📚 Hidden Lore Discovered: Scratched into the maintenance shaft walls, desperate graffiti accuses "
     "the captain: 'HE KNEW. Sabotage from within.' Wedged behind a conduit beneath it lie the captain's "
     "secret orders, authorising the study of the artifact in defiance of every security protocol."},
    {"ai_terminal_7",
     {"ai_terminal", "terminal_7", "terminal", "ai", "conspiracy"},
     "📚 Hidden Lore Discovered: AI Terminal #7 reveals the shocking truth: the Kestrova's jump was no "
     "failure. The ship was sent here on purpose, as part of a secret experiment, and her crew were its "
     "unwitting test subjects."},
};

}  // namespace

std::string GameLogicExtended::ProcessHiddenLoreSearch(const std::string& rest) {
  const std::string searchKey = items::ItemKey(rest);
  for (const LoreGroup& group : kLoreGroups) {
    bool matches = false;
    for (auto word : group.searchWords) matches = matches || searchKey == word;
    if (!matches) continue;
    if (LoreFound(group.key)) return "You've already discovered the hidden lore here.";
    mHiddenLore.Set(group.key, true);
    return group.discovery;
  }
  return "There doesn't appear to be any hidden lore in this location. Try searching specific areas like "
         "'maintenance shafts', 'crew quarters', 'medbay', or 'ai terminal'.";
}

std::string GameLogicExtended::ProcessReadCommand(const std::string& rest) {
  const std::string key = items::ItemKey(rest);
  if (!HasItem(key)) return "You don't have a " + rest + " to read.";
  if (key == "crew_logs" || key == "black_box") return ProcessHiddenLoreSearch(key);
  if (key == "data_tablet") {
    return "The data tablet contains various ship diagnostics and can interface with ship systems.";
  }
  return "You examine the " + rest + " but find no readable text.";
}
