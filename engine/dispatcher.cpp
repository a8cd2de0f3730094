// GameLogicExtended's entry point: its own verbs first, everything else to the base interpreter.
#include "engine/game_logic_extended.h"
#include "engine/text.h"
#include "engine/world.h"

std::string GameLogicExtended::ProcessCommand(const std::string& line) { return ProcessAdvancedCommand(line); }

// The verb is the first word in lower case; the rest is the remaining words joined by single
// spaces, in their original case.
std::string GameLogicExtended::ProcessAdvancedCommand(const std::string& line) {
  std::vector<std::string> words = text::Split(line, " ");
  std::string verb = text::Lower(words[0]);
  std::string rest;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (!rest.empty()) rest += ' ';
    rest += words[i];
  }

  // This check comes before the general verb table, so in the escape bay "merge with aura" and
  // "stabilize reactor" reach the endings rather than ProcessPuzzleCommand, which also claims
  // merge and stabilize. Keywords match as substrings of the lowercased rest, so "take alien core"
  // matches both "core" and "alien".
  if (text::Lower(mCurrentRoom) == "escape_bay") {
    std::string lowerRest = text::Lower(rest);
    auto has = [&](std::string_view keyword) { return lowerRest.find(keyword) != std::string::npos; };
    if (verb == "use" && has("shuttle")) return ProcessEscapeEnding();
    if (verb == "merge" && has("aura")) return ProcessAIEnding();
    if (verb == "stabilize" && has("reactor")) return ProcessSacrificeEnding();
    if (verb == "take" && (has("core") || has("alien"))) return ProcessCorruptionEnding();
  }

  if (text::IsOneOf(verb, {"solve", "decode", "answer", "route", "power", "connect", "merge", "stabilize"})) {
    return ProcessPuzzleCommand(verb, rest);
  }
  if (text::IsOneOf(verb, {"discover", "find"})) return ProcessHiddenLoreSearch(rest);
  if (verb == "status") return GetGameStatus();
  if (text::IsOneOf(verb, {"read", "examine"})) return ProcessReadCommand(rest);
  if (verb == "give") return ProcessGiveCommand(rest);
  // Unmatched verbs go to the base interpreter with the untouched original line.
  return GameEngine::ProcessCommand(line);
}

// Only hidden lore entries that read as true are counted. Each one is matched without regard to
// case against world::Lore() to print its name and summary. The total shown is
// world::Lore().size(), not the number of entries in mHiddenLore.
std::string GameLogicExtended::GetGameStatus() {
  const auto nl = text::kLineEnd;
  auto mark = [&](std::string_view flag) { return FlagIsSet(flag) ? "✓" : "✗"; };

  std::int64_t found = 0;
  std::vector<std::string> loreLines;
  for (const auto& [key, value] : mHiddenLore) {
    if (!IsTrue(&value)) continue;
    ++found;
    for (const world::LoreEntry& lore : world::Lore()) {
      if (text::EqualsNoCase(key, lore.key))
        loreLines.push_back("- " + std::string(lore.name) + ": " + std::string(lore.summary));
    }
  }

  std::string s;
  auto line = [&](std::string_view content) {
    s += content;
    s += nl;
  };
  line("=== GAME STATUS ===");
  line("");
  line("Location: " + world::RoomDisplayName(mCurrentRoom));
  line("");
  line("NPC Trust Levels:");
  // Trust lines follow the order of world::Characters(), each shown out of world::kMaxTrust.
  for (const world::Character& who : world::Characters()) {
    line("- " + std::string(who.statusName) + ": " + std::to_string(GetNPCTrust(std::string(who.key))) + "/" +
         std::to_string(world::kMaxTrust));
  }
  line("");
  line("Puzzles Solved:");
  line(std::string("- Cryo Bay: ") + mark("cryo_puzzle_solved"));
  line(std::string("- Engineering: ") + mark("engineering_puzzle_solved"));
  line(std::string("- Bridge: ") + mark("bridge_puzzle_solved"));
  line("");
  line("Hidden Lore Discovered: " + std::to_string(found) + "/" + std::to_string(world::Lore().size()));
  for (const auto& l : loreLines) line(l);
  line("");
  // The inventory list comes after the closing blank line.
  return s + GetInventoryList();
}
