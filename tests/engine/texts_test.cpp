/*
 * Checks the texts the engine builds for rooms, inventory and lore, through a Probe whose fields
 * the tests set directly. Each room description must start with its fixed opening under both flag
 * settings. It must never contain trust, puzzle or ending, the words the window answers with a
 * quick save. Flags pick passages inside a room's text. Items still present follow as a "You can
 * see:" list after a blank line, and unknown room keys get a fixed sentence.
 */
#include <gtest/gtest.h>

#include "engine/text.h"
#include "engine/world.h"
#include "tests/engine/probe.h"

namespace {

// The opening of each room's text, as the game window and the player know it.
struct Opening {
  const char* room;
  const char* text;
};
// Each text is only a prefix of its room's description, and some stop mid-sentence; the count is
// checked against world::Rooms(), so a room without an entry fails.
const Opening kOpenings[] = {
    {"cryo_bay", "The cryo bay is dimly lit with emergency lighting."},
    {"corridor", "The main corridor serves as the ship's central hub."},
    {"engineering", "Engineering is filled with the hum of barely functioning"},
    {"crew_quarters", "The crew quarters are in disarray."},
    {"medbay", "The medical bay's bio-scanners flicker intermittently."},
    {"bridge", "The ship's bridge is a maze of flickering displays"},
    {"escape_bay", "The escape bay houses the ship's emergency shuttle."},
};

const char* OpeningOf(std::string_view room) {
  for (const Opening& o : kOpenings) {
    if (room == o.room) return o.text;
  }
  // Null for a room without an entry; the test asserts on it before starts_with reads the pointer.
  return nullptr;
}

// Starts with a blank because it follows directly after the bridge passage that ends in
// "consoles.".
const std::string kEscapeSentence =
    " Behind the captain's chair, you notice a sealed door marked 'ESCAPE BAY' - the ship's emergency evacuation "
    "route.";
const std::string kOptions =
    "\n\nAvailable Options:\n"
    "- Use 'use shuttle' to attempt escape (requires repairs)\n"
    "- Use 'merge with aura' to join with the AI consciousness\n"
    "- Use 'stabilize reactor' to sacrifice yourself and seal the anomaly\n"
    "- Use 'take alien core' to claim forbidden power (requires all hidden lore)";

// Every flag that picks a passage of a room's text.
void SetAllFlags(Probe& g, bool v) {
  for (const world::Room& room : world::Rooms()) {
    for (const world::Passage& passage : room.description) {
      if (!passage.flag.empty()) g.mGameFlags.Set(passage.flag, v);
    }
  }
}

}  // namespace

TEST(RoomTexts, OpeningsVariantsAndNoWatchedWords) {
  EXPECT_EQ(world::Rooms().size(), std::size(kOpenings));
  // One pass with every flag clear and one with every flag set, so the passages for both states
  // are checked.
  for (bool flags : {false, true}) {
    Probe g;
    SetAllFlags(g, flags);
    for (const world::Room& room : world::Rooms()) {
      const char* opening = OpeningOf(room.key);
      ASSERT_NE(opening, nullptr) << room.key << " has no opening here";
      std::string d = g.GetRoomDescription(std::string(room.key));
      EXPECT_TRUE(d.starts_with(opening)) << d;
      for (const char* word : {"trust", "puzzle", "ending"})
        EXPECT_FALSE(text::ContainsNoCase(d, word)) << room.key << ": " << word;
    }
  }
  Probe g;
  EXPECT_NE(g.GetRoomDescription("cryo_bay").find("binary patterns"), std::string::npos);
  EXPECT_NE(g.GetRoomDescription("corridor").find("Bridge access is sealed"), std::string::npos);
  EXPECT_NE(g.GetRoomDescription("engineering").find("critical power distribution choices must be made"),
            std::string::npos);
  // The escape sentence needs its flag, so a fresh Probe must not show it.
  EXPECT_EQ(g.GetRoomDescription("bridge").find(kEscapeSentence), std::string::npos);
  SetAllFlags(g, true);
  EXPECT_NE(g.GetRoomDescription("cryo_bay").find("exit hatch is now open"), std::string::npos);
  EXPECT_NE(g.GetRoomDescription("corridor").find("Bridge access is now open"), std::string::npos);
  EXPECT_NE(g.GetRoomDescription("engineering").find("power distribution has been rerouted"), std::string::npos);
  std::string bridge = g.GetRoomDescription("bridge");
  // The sentence sits between the last passage and the item list's blank-line separator.
  EXPECT_TRUE(bridge.ends_with("consoles." + kEscapeSentence + "\n\nYou can see: encrypted keycard.")) << bridge;
}

TEST(RoomTexts, ItemListsAndUnknownRooms) {
  Probe g;
  // The upper-case key still finds the room, so keys are lowered before lookup.
  std::string cryo = g.GetRoomDescription("CRYO_BAY");
  EXPECT_TRUE(cryo.ends_with("blinks with binary patterns.\n\nYou can see: plasma torch, keycard fragments.")) << cryo;
  EXPECT_TRUE(g.GetRoomDescription("crew_quarters").ends_with("\n\nYou can see: ration pack, crew logs, data tablet."));
  // The corridor has no items, so neither the list nor its separator is added.
  EXPECT_EQ(g.GetRoomDescription("corridor").find("You can see"), std::string::npos);
  EXPECT_TRUE(g.GetRoomDescription("escape_bay").ends_with(kOptions));
  EXPECT_EQ(g.GetRoomDescription("cryo bay"), "You are in an unknown location.");

  // The last item taken: the list and the empty line before it go.
  Dictionary* medbay = g.Room("medbay");
  // An item set to false counts as taken and leaves the list; when none are left, the separator
  // goes too.
  medbay->Set("coolant_canister", false);
  EXPECT_TRUE(g.GetRoomDescription("medbay").ends_with("ship systems.\n\nYou can see: black box."));
  medbay->Set("black_box", false);
  std::string empty = g.GetRoomDescription("medbay");
  EXPECT_TRUE(empty.ends_with("metallic scent of ship systems.")) << empty;

  // A room the world does not know still shows its list after the unknown-location text.
  auto galley = NewDictionary();
  galley->Set("spoon", true);
  g.mRoomItems.Set("galley", galley);
  // Items are looked up apart from the world's rooms, so a key known only to mRoomItems still
  // lists its items, and "Galley" finds "galley".
  EXPECT_EQ(g.GetRoomDescription("Galley"), "You are in an unknown location.\n\nYou can see: spoon.");

  // A save text keeps the letter case of its keys; the fragments still read as fragments.
  galley->Set("Keycard_Fragment", true);
  // Rooms show this item in the plural, while the inventory list below shows it as "keycard
  // fragment".
  EXPECT_EQ(g.GetRoomDescription("galley"),
            "You are in an unknown location.\n\nYou can see: spoon, keycard fragments.");

  // A loaded state without its flags reads them as not set.
  g.mGameFlags.Clear();
  EXPECT_NE(g.GetRoomDescription("cryo_bay").find("binary patterns"), std::string::npos);
}

TEST(InventoryAndLore, ListsCountsAndStatusLine) {
  Probe g;
  EXPECT_EQ(g.GetInventoryList(), "Your inventory is empty.");
  EXPECT_EQ(g.GetInventoryCount(), 0);
  g.mPlayerInventory.Set("plasma_torch", true);
  EXPECT_EQ(g.GetInventoryList(), "plasma torch");
  g.mPlayerInventory.Set("keycard_fragment", true);
  // A false entry is neither listed nor counted.
  g.mPlayerInventory.Set("toolkit", false);
  EXPECT_EQ(g.GetInventoryList(), "plasma torch, keycard fragment");
  EXPECT_EQ(g.GetInventoryCount(), 2);
  g.mPlayerInventory.Set("plasma_torch", false);
  g.mPlayerInventory.Set("keycard_fragment", false);
  EXPECT_EQ(g.GetInventoryList(), "Your inventory is empty.");
  EXPECT_EQ(g.GetInventoryCount(), 0);

  EXPECT_EQ(g.GetLoreStatus(), "Lore: 0/4");
  g.mHiddenLore.Set("crew_logs", true);
  EXPECT_EQ(g.GetLoreStatus(), "Lore: 1/4 (Crew Debates)");
  g.mHiddenLore.Set("AI_TERMINAL_7", true);
  g.mHiddenLore.Set("secret_room", true);
  // Three entries count, yet only two labels appear, so not every discovered entry adds a label.
  EXPECT_EQ(g.GetLoreStatus(), "Lore: 3/4 (Crew Debates, Jump Conspiracy)");
}
