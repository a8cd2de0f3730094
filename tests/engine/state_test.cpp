/*
 * Checks the state a new Probe starts with and the accessors that read and change it. These cover
 * trust kept within 0 to 5 under lowercased names, item lookups in the inventory and in rooms with
 * their name forms and the fragments alias, and flag setting. They also cover InitializeRooms,
 * which puts the starting room items and base flags back and leaves the rest alone. Entries
 * renders a dictionary as ordered key and text pairs, so each test can compare contents and order
 * in one step.
 */
#include <gtest/gtest.h>

#include "tests/engine/probe.h"

namespace {

// Each value is rendered by TextForm in iteration order, so comparisons check order and text but
// not type. The holds_alternative checks cover the types.
std::vector<std::pair<std::string, std::string>> Entries(const Dictionary& d) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [k, v] : d) out.emplace_back(k, TextForm(v));
  return out;
}

using Pairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST(State, FreshGame) {
  Probe g;
  EXPECT_EQ(g.GetCurrentRoom(), "cryo_bay");
  EXPECT_FALSE(g.IsGameEnded());
  EXPECT_TRUE(g.mPlayerInventory.Empty());
  EXPECT_EQ(Entries(g.mNPCTrust), (Pairs{{"jace", "2"}, {"selene", "2"}, {"aura", "2"}}));
  // Trust starts as int64, while power_choice below starts as a string.
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(*g.mNPCTrust.Find("jace")));
  EXPECT_EQ(Entries(g.mHiddenLore), (Pairs{{"crew_logs", "False"},
                                           {"black_box", "False"},
                                           {"maintenance_shafts", "False"},
                                           {"ai_terminal_7", "False"}}));
  EXPECT_EQ(Entries(g.mGameFlags), (Pairs{{"cryo_puzzle_solved", "False"},
                                          {"engineering_puzzle_solved", "False"},
                                          {"bridge_puzzle_solved", "False"},
                                          {"power_choice", ""},
                                          {"met_jace", "False"},
                                          {"met_selene", "False"},
                                          {"aura_active", "False"},
                                          {"medbay_systems_cooled", "False"},
                                          {"engineering_accessed", "False"},
                                          {"shuttle_repaired", "False"}}));
  EXPECT_TRUE(std::holds_alternative<std::string>(*g.mGameFlags.Find("power_choice")));

  std::vector<std::string> rooms;
  for (const auto& [room, items] : g.mRoomItems) rooms.push_back(room);
  // These are the rooms in setup order. The corridor and the escape bay start without any entry,
  // so Room returns nullptr for them.
  EXPECT_EQ(rooms, (std::vector<std::string>{"cryo_bay", "engineering", "crew_quarters", "medbay", "bridge"}));
  EXPECT_EQ(Entries(*g.Room("cryo_bay")), (Pairs{{"plasma_torch", "True"}, {"keycard_fragment", "True"}}));
  EXPECT_EQ(Entries(*g.Room("crew_quarters")),
            (Pairs{{"ration_pack", "True"}, {"crew_logs", "True"}, {"data_tablet", "True"}}));
  EXPECT_EQ(Entries(*g.Room("medbay")), (Pairs{{"coolant_canister", "True"}, {"black_box", "True"}}));
  EXPECT_EQ(Entries(*g.Room("bridge")), (Pairs{{"encrypted_keycard", "True"}}));
  EXPECT_EQ(g.Room("corridor"), nullptr);
  EXPECT_EQ(g.Room("escape_bay"), nullptr);
}

TEST(State, TrustIsClampedAndNamesAreLowercased) {
  struct Case {
    std::int64_t from, change, stored;
  };
  // Stored trust stays within 0 to 5. For example 4 + 2 stops at 5 and 0 − 1 stays at 0, and even
  // INT64_MAX + 1 and INT64_MIN − 1 end at 5 and 0.
  for (const Case& c : {Case{2, 1, 3}, Case{4, 2, 5}, Case{5, 1, 5}, Case{0, -1, 0}, Case{2, -1, 1},
                        Case{INT64_MAX, 1, 5}, Case{INT64_MIN, -1, 0}}) {
    Probe g;
    g.mNPCTrust.Set("jace", c.from);
    // The name "Jace" reaches the key "jace", and so does "JACE" when reading.
    g.ModifyNPCTrust("Jace", c.change);
    EXPECT_EQ(std::get<std::int64_t>(*g.mNPCTrust.Find("jace")), c.stored) << c.from << " " << c.change;
    EXPECT_EQ(g.GetNPCTrust("JACE"), c.stored);
  }
  Probe g;
  // An unknown name reads as 0. A change creates its lowercase entry from 0, so adding 2 gives 2.
  EXPECT_EQ(g.GetNPCTrust("Zed"), 0);
  g.ModifyNPCTrust("Zed", 2);
  EXPECT_EQ(g.GetNPCTrust("zed"), 2);
  EXPECT_TRUE(g.mNPCTrust.HasKey("zed"));
  g.mNPCTrust.Set("aura", std::string("lots"));  // only a save text brings such a value
  // A trust value that is not an integer reads as 0.
  EXPECT_EQ(g.GetNPCTrust("aura"), 0);
}

TEST(State, HasItemAliasesAndFalseValues) {
  Probe g;
  g.mPlayerInventory.Set("plasma_torch", true);
  g.mPlayerInventory.Set("toolkit", true);
  // Lookups ignore case and match spaces to underscores, but nothing is trimmed, so a leading
  // space misses.
  EXPECT_TRUE(g.HasItem("plasma torch"));
  EXPECT_TRUE(g.HasItem("PLASMA_Torch"));
  EXPECT_FALSE(g.HasItem(" toolkit"));
  // "fragments" only stands in for keycard_fragment, so it fails while that item is missing.
  EXPECT_FALSE(g.HasItem("fragments"));

  g.mPlayerInventory.Set("keycard_fragment", true);
  for (const char* name : {"fragments", "keycard fragments", "keycard_fragment", "Keycard Fragment"}) {
    EXPECT_TRUE(g.HasItem(name)) << name;
  }
  g.mPlayerInventory.Remove("keycard_fragment");
  for (const char* name : {"fragments", "keycard fragments", "keycard_fragment"}) EXPECT_FALSE(g.HasItem(name)) << name;

  // A present entry decides alone; the alias rule is not consulted.
  g.mPlayerInventory.Set("fragments", false);
  g.mPlayerInventory.Set("keycard_fragment", true);
  EXPECT_FALSE(g.HasItem("fragments"));
  EXPECT_TRUE(g.HasItem("keycard fragments"));
}

TEST(State, IsItemInRoomAndSetGameFlag) {
  Probe g;
  // Room names ignore case as well, and a room with no entry gives false. The fragments alias does
  // not apply to room lookups.
  EXPECT_TRUE(g.IsItemInRoom("plasma torch", "CRYO_BAY"));
  EXPECT_FALSE(g.IsItemInRoom("toolkit", "corridor"));
  EXPECT_FALSE(g.IsItemInRoom("fragments", "cryo_bay"));
  g.mRoomItems.Set("cryo_bay", [] {
    auto d = NewDictionary();
    d->Set("plasma_torch", false);
    return d;
  }());
  // An item present with false counts as absent.
  EXPECT_FALSE(g.IsItemInRoom("plasma torch", "cryo_bay"));

  g.SetGameFlag("Custom_Flag", std::int64_t{7});
  EXPECT_EQ(std::get<std::int64_t>(*g.mGameFlags.Find("Custom_Flag")), 7);
  // SetGameFlag keeps the key's case, unlike trust names.
  EXPECT_FALSE(g.mGameFlags.HasKey("custom_flag"));
}

TEST(State, InitializeRoomsRestoresItemsAndBaseFlagsOnly) {
  Probe g;
  g.mRoomItems.Set("cryo_bay", NewDictionary());
  g.mRoomItems.Set("galley", NewDictionary());
  g.mPlayerInventory.Set("plasma_torch", true);
  g.mGameFlags.Set("cryo_puzzle_solved", true);
  g.mGameFlags.Set("shuttle_repaired", true);
  g.mNPCTrust.Set("jace", std::int64_t{4});
  g.mCurrentRoom = "corridor";
  // Setup runs on a state changed in rooms, inventory, flags, trust and position.
  g.InitializeRooms();
  // The cryo bay gets its starting items back even though the torch is also in the inventory,
  // which setup leaves alone, and the extra galley room survives.
  EXPECT_TRUE(g.IsItemInRoom("plasma_torch", "cryo_bay"));
  EXPECT_TRUE(g.HasItem("plasma_torch"));
  EXPECT_TRUE(g.mRoomItems.HasKey("galley"));
  // Only the base puzzle flag is reset; shuttle_repaired, trust and the current room keep their
  // changed values.
  EXPECT_EQ(TextForm(*g.mGameFlags.Find("cryo_puzzle_solved")), "False");
  EXPECT_EQ(TextForm(*g.mGameFlags.Find("shuttle_repaired")), "True");
  EXPECT_EQ(g.GetNPCTrust("jace"), 4);
  EXPECT_EQ(g.GetCurrentRoom(), "corridor");
}
