/*
 * The world's fixed tables (seven rooms, four lore entries, three characters) and the lookups over
 * them. The tables are reachable only through the span accessors and the finders below, which
 * compare exactly, so callers lowercase first. Room exits and names drive movement: WayByName
 * turns a room's name into a way by scanning the exits of every room. StartingTrust and
 * UnfoundLore build the dictionaries a new game starts with.
 */
#include "engine/world.h"

#include "engine/text.h"

namespace world {
namespace {

// A new game lays out the rooms' items in this order, which is also their order in the save text.
const Room kRooms[] = {
    {.key = "cryo_bay",
     .description = {Fixed("The cryo bay is dimly lit with emergency lighting. Broken cryo pods line the walls, their "
                           "frosted lids cracked and dark, and a faint smell of coolant hangs in the air. "),
                     ByFlag("cryo_puzzle_solved", "The exit hatch is now open.",
                            "A control panel near the exit hatch blinks with binary patterns.")},
     .exits = {{.ways = {"south", "corridor"},
                .to = "corridor",
                .lock = "cryo_puzzle_solved",
                .lockedText = "The hatch is sealed. You need to solve the binary code puzzle first."}},
     .items = {"plasma_torch", "keycard_fragment"},
     .names = {"cryo_bay", "cryo"}},
    {.key = "corridor",
     .description = {Fixed("The main corridor serves as the ship's central hub. Emergency lighting casts long shadows "
                           "across the deck plating. Doors lead to Engineering (west), Crew Quarters (east), "
                           "MedBay (south) and the Cryo Bay (north). "),
                     ByFlag("bridge_puzzle_solved", "The Bridge access is now open. ", "The Bridge access is sealed. "),
                     Fixed("The air recycling hums weakly overhead. Lt. Jace Thorn stands near the Engineering door, "
                           "checking his weapon. Maintenance access panels run along the walls, some of them slightly "
                           "ajar.")},
     .exits = {{{"north"}, "cryo_bay"},
               {{"west"}, "engineering"},
               {{"east"}, "crew_quarters"},
               {{"south"}, "medbay"},
               {.ways = {"bridge"},
                .to = "bridge",
                .lock = "bridge_puzzle_solved",
                .lockedText = "The bridge is sealed. You need to use the encrypted keycard first."}}},
    {.key = "engineering",
     .description = {Fixed("Engineering is filled with the hum of barely functioning systems. Power conduits snake "
                           "across the ceiling, and a large control panel dominates the centre of the room. "),
                     ByFlag("engineering_puzzle_solved",
                            "The power distribution has been rerouted, and the panel glows a steady amber. ",
                            "Warning lights flash on the panel: critical power distribution choices must be made. "),
                     Fixed("Access hatches to the maintenance shafts sit near the power conduits.")},
     .exits = {{{"east", "corridor"}, "corridor"}},
     .items = {"toolkit"},
     .names = {"engineering"}},
    {.key = "crew_quarters",
     .description = {Fixed("The crew quarters are in disarray. Personal belongings drift in the low gravity and data "
                           "tablets lie scattered across the bunks. Dr. Selene Varrin is examining crew logs with "
                           "intense concentration. Storage lockers line the walls, some sealed, others hanging open.")},
     .exits = {{{"west", "corridor"}, "corridor"}},
     .items = {"ration_pack", "crew_logs", "data_tablet"},
     .names = {"crew_quarters", "quarters"}},
    {.key = "medbay",
     .description = {Fixed("The medical bay's bio-scanners flicker intermittently. Medical supplies lie scattered "
                           "across the floor, and a sterile, antiseptic smell mixes with the metallic scent of ship "
                           "systems.")},
     .exits = {{{"north", "corridor"}, "corridor"}},
     .items = {"coolant_canister", "black_box"},
     .names = {"medbay", "medical"}},
    {.key = "bridge",
     .description = {Fixed("The ship's bridge is a maze of flickering displays and damaged control stations. The "
                           "captain's chair sits empty, facing the main viewscreen, where space twists around the "
                           "collapsed star system. Access panels to the AI core stand open, and fragments of AURA's "
                           "consciousness flicker across the displays. Emergency maintenance shaft access is marked "
                           "behind the secondary consoles."),
                     ByFlag("bridge_puzzle_solved",
                            " Behind the captain's chair, you notice a sealed door marked 'ESCAPE BAY' - the ship's "
                            "emergency evacuation route.",
                            "")},
     .exits = {{{"south", "corridor"}, "corridor"}, {{"escape"}, "escape_bay"}},
     .items = {"encrypted_keycard"}},
    {.key = "escape_bay",
     .description = {Fixed("The escape bay houses the ship's emergency shuttle. The bay doors are sealed, but the "
                           "shuttle itself looks intact. Control panels show system diagnostics in patient green "
                           "columns. The final choice you make here will decide your fate, and perhaps that of the "
                           "galaxy.")},
     .choices = {"Available Options:", "- Use 'use shuttle' to attempt escape (requires repairs)",
                 "- Use 'merge with aura' to join with the AI consciousness",
                 "- Use 'stabilize reactor' to sacrifice yourself and seal the anomaly",
                 "- Use 'take alien core' to claim forbidden power (requires all hidden lore)"},
     .exits = {{{"bridge", "north"}, "bridge"}},
     .names = {"escape_bay", "escape"}},
};

// Each entry is key, name, summary, search words and discovery text. Search words overlap room
// keys and names such as "medbay", and item keys such as "black_box".
const LoreEntry kLore[] = {
    {"crew_logs",
     "Crew Debates",
     "Logs reveal heated arguments about alien artifact",
     {"crew_quarters", "quarters", "crew_logs", "logs"},
     "📚 Hidden Lore Discovered: You find encrypted personal logs tucked behind a loose bulkhead "
     "panel. They record heated debates among the crew about an alien artifact brought aboard shortly "
     "before the jump. Some called it dangerous and begged the captain to jettison it; others called it "
     "humanity's greatest discovery."},
    {"black_box",
     "Bio-Mutations",
     "Black box shows crew cellular changes",
     {"medbay", "medical", "black_box"},
     "📚 Hidden Lore Discovered: The black box contains disturbing bio-scan data. In the final hours "
     "before the failed jump, crew members showed cellular mutations that no medical system could "
     "explain. Something aboard was changing them at a molecular level."},
    {"maintenance_shafts",
     "Sabotage Evidence",
     "Captain's secret orders found in maintenance",
     {"maintenance", "shafts", "maintenance_shafts", "shaft"},
     "📚 Hidden Lore Discovered: Scratched into the maintenance shaft walls, desperate graffiti accuses "
     "the captain: 'HE KNEW. Sabotage from within.' Wedged behind a conduit beneath it lie the captain's "
     "secret orders, authorising the study of the artifact in defiance of every security protocol."},
    {"ai_terminal_7",
     "Jump Conspiracy",
     "Kestrova's jump was intentional experiment",
     {"ai_terminal", "terminal_7", "terminal", "ai", "conspiracy"},
     "📚 Hidden Lore Discovered: AI Terminal #7 reveals the shocking truth: the Kestrova's jump was no "
     "failure. The ship was sent here on purpose, as part of a secret experiment, and her crew were its "
     "unwitting test subjects."},
};

// Each character is key, lowercase names, status name and starting trust; 2 lies within
// 0..kMaxTrust (5).
const Character kCharacters[] = {
    {"jace", {"jace", "thorn"}, "Lt. Jace Thorn", 2},
    {"selene", {"selene", "varrin"}, "Dr. Selene Varrin", 2},
    {"aura", {"aura"}, "AURA AI", 2},
};

}  // namespace

// The spans cover the arrays in table order, which the save text also follows.
std::span<const Room> Rooms() { return kRooms; }
std::span<const LoreEntry> Lore() { return kLore; }
std::span<const Character> Characters() { return kCharacters; }

// A linear search with exact comparison: "Cryo_Bay" finds nothing, and the caller then describes
// an unknown location.
const Room* RoomCalled(std::string_view key) {
  for (const Room& room : kRooms) {
    if (room.key == key) return &room;
  }
  return nullptr;
}

// "medbay" reaches the corridor's "south" exit into the medbay, and "cryo" reaches its "north".
// "escape" is not found until the bridge's "escape" exit. A word that is not a room name, such as
// "west", is returned itself, so the result then lives only as long as the caller's text.
std::string_view WayByName(std::string_view word) {
  for (const Room& named : kRooms) {
    // The corridor and the bridge have no names, so no word matches them here.
    if (!text::IsOneOf(word, named.names)) continue;
    for (const Room& from : kRooms) {
      for (const Exit& exit : from.exits) {
        // An exit with no ways is skipped, and the search goes on through the remaining exits.
        if (exit.to == named.key && exit.ways.size() > 0) return *exit.ways.begin();
      }
    }
  }
  return word;
}

// Exact comparison: "thorn" finds Jace, but "Thorn" finds no one.
const Character* CharacterCalled(std::string_view name) {
  for (const Character& c : kCharacters) {
    for (auto n : c.names) {
      if (name == n) return &c;
    }
  }
  return nullptr;
}

Dictionary StartingTrust() {
  Dictionary trust;
  // Each of the three characters starts at its table value.
  for (const Character& c : kCharacters) trust.Set(c.key, c.startingTrust);
  return trust;
}

Dictionary UnfoundLore() {
  Dictionary lore;
  // Each of the four lore keys starts as not found.
  for (const LoreEntry& entry : kLore) lore.Set(entry.key, false);
  return lore;
}

// Every underscore becomes a space: "escape_bay" gives "escape bay", then "Escape bay".
std::string RoomDisplayName(std::string_view room) { return text::UpperFirst(text::ReplaceAll(room, "_", " ")); }

}  // namespace world
