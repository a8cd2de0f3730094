#include "engine/world.h"

#include "engine/text.h"

namespace world {
namespace {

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

const Character kCharacters[] = {
    {"jace", {"jace", "thorn"}, "Lt. Jace Thorn", 2},
    {"selene", {"selene", "varrin"}, "Dr. Selene Varrin", 2},
    {"aura", {"aura"}, "AURA AI", 2},
};

const RoomStart kStartingItems[] = {
    {"cryo_bay", {"plasma_torch", "keycard_fragment"}},
    {"engineering", {"toolkit"}},
    {"crew_quarters", {"ration_pack", "crew_logs", "data_tablet"}},
    {"medbay", {"coolant_canister", "black_box"}},
    {"bridge", {"encrypted_keycard"}},
};

}  // namespace

std::span<const LoreEntry> Lore() { return kLore; }
std::span<const Character> Characters() { return kCharacters; }
std::span<const RoomStart> StartingItems() { return kStartingItems; }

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
  for (const Character& c : kCharacters) trust.Set(c.key, c.startingTrust);
  return trust;
}

Dictionary UnfoundLore() {
  Dictionary lore;
  for (const LoreEntry& entry : kLore) lore.Set(entry.key, false);
  return lore;
}

std::string RoomDisplayName(std::string_view room) { return text::UpperFirst(text::ReplaceAll(room, "_", " ")); }

}  // namespace world
