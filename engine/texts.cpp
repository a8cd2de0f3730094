// The texts the player reads about the state: rooms, inventory and lore.
#include "engine/game_engine.h"
#include "engine/item_key.h"
#include "engine/text.h"
#include "engine/world.h"

namespace {

const char* const kEscapeBayOptions[] = {
    "Available Options:",
    "- Use 'use shuttle' to attempt escape (requires repairs)",
    "- Use 'merge with aura' to join with the AI consciousness",
    "- Use 'stabilize reactor' to sacrifice yourself and seal the anomaly",
    "- Use 'take alien core' to claim forbidden power (requires all hidden lore)",
};

}  // namespace

std::string GameEngine::GetRoomDescription(const std::string& room) {
  std::string key = text::Lower(room);
  std::string description;
  if (key == "cryo_bay") {
    description =
        "The cryo bay is dimly lit with emergency lighting. Broken cryo pods line the walls, their "
        "frosted lids cracked and dark, and a faint smell of coolant hangs in the air. ";
    description += FlagIsSet("cryo_puzzle_solved") ? "The exit hatch is now open."
                                                   : "A control panel near the exit hatch blinks with binary patterns.";
  } else if (key == "corridor") {
    description =
        "The main corridor serves as the ship's central hub. Emergency lighting casts long shadows "
        "across the deck plating. Doors lead to Engineering (west), Crew Quarters (east), "
        "MedBay (south) and the Cryo Bay (north). ";
    description +=
        FlagIsSet("bridge_puzzle_solved") ? "The Bridge access is now open. " : "The Bridge access is sealed. ";
    description +=
        "The air recycling hums weakly overhead. Lt. Jace Thorn stands near the Engineering door, "
        "checking his weapon. Maintenance access panels run along the walls, some of them slightly ajar.";
  } else if (key == "engineering") {
    description =
        "Engineering is filled with the hum of barely functioning systems. Power conduits snake across "
        "the ceiling, and a large control panel dominates the centre of the room. ";
    description += FlagIsSet("engineering_puzzle_solved")
                       ? "The power distribution has been rerouted, and the panel glows a steady amber. "
                       : "Warning lights flash on the panel: critical power distribution choices must be made. ";
    description += "Access hatches to the maintenance shafts sit near the power conduits.";
  } else if (key == "crew_quarters") {
    description =
        "The crew quarters are in disarray. Personal belongings drift in the low gravity and data "
        "tablets lie scattered across the bunks. Dr. Selene Varrin is examining crew logs with intense "
        "concentration. Storage lockers line the walls, some sealed, others hanging open.";
  } else if (key == "medbay") {
    description =
        "The medical bay's bio-scanners flicker intermittently. Medical supplies lie scattered across "
        "the floor, and a sterile, antiseptic smell mixes with the metallic scent of ship systems.";
  } else if (key == "bridge") {
    description =
        "The ship's bridge is a maze of flickering displays and damaged control stations. The captain's "
        "chair sits empty, facing the main viewscreen, where space twists around the collapsed star "
        "system. Access panels to the AI core stand open, and fragments of AURA's consciousness flicker "
        "across the displays. Emergency maintenance shaft access is marked behind the secondary consoles.";
    if (FlagIsSet("bridge_puzzle_solved")) {
      description +=
          " Behind the captain's chair, you notice a sealed door marked 'ESCAPE BAY' - the ship's "
          "emergency evacuation route.";
    }
  } else if (key == "escape_bay") {
    description =
        "The escape bay houses the ship's emergency shuttle. The bay doors are sealed, but the shuttle "
        "itself looks intact. Control panels show system diagnostics in patient green columns. The "
        "final choice you make here will decide your fate, and perhaps that of the galaxy.";
    description += text::kLineEnd;
    description += text::kLineEnd;
    for (std::size_t i = 0; i < std::size(kEscapeBayOptions); ++i) {
      if (i) description += text::kLineEnd;
      description += kEscapeBayOptions[i];
    }
  } else {
    description = "You are in an unknown location.";
  }

  std::vector<std::string> names;
  if (const Value* v = mRoomItems.Find(key)) {
    if (const DictionaryPtr* items = std::get_if<DictionaryPtr>(v); items && *items) {
      for (const auto& [item, present] : **items) {
        if (!IsTrue(&present)) continue;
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
  for (const auto& [key, value] : mHiddenLore) {
    if (!IsTrue(&value)) continue;
    ++found;
    for (const world::LoreEntry& lore : world::Lore()) {
      if (text::EqualsNoCase(key, lore.key)) names.emplace_back(lore.name);
    }
  }
  std::string status = "Lore: " + std::to_string(found) + "/" + std::to_string(world::Lore().size());
  if (!names.empty()) status += " (" + text::Join(names, ", ") + ")";
  return status;
}
