// The world table as the rules read it: a word or name listed under two entries would leave the
// later entry unreachable by it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/world.h"
#include "tests/engine/probe.h"
#include "tests/engine/rules_helpers.h"

TEST(World, EverySearchWordFindsItsOwnLoreAndNoOther) {
  for (const world::LoreEntry& entry : world::Lore()) {
    for (auto word : entry.searchWords) {
      Probe g;
      EXPECT_EQ(rules::Checked("find " + std::string(word), g.ProcessHiddenLoreSearch(std::string(word))),
                entry.discovery)
          << word;
      for (const world::LoreEntry& other : world::Lore()) {
        EXPECT_EQ(g.LoreOn(other.key), other.key == entry.key) << word << " -> " << other.key;
      }
    }
  }
}

TEST(World, EveryNameCallsItsOwnCharacter) {
  for (const world::Character& character : world::Characters()) {
    for (auto name : character.names) {
      const world::Character* called = world::CharacterCalled(name);
      ASSERT_NE(called, nullptr) << name;
      EXPECT_EQ(called->key, character.key) << name;
    }
  }
  EXPECT_EQ(world::CharacterCalled("Jace"), nullptr);  // the caller lowercases
  EXPECT_EQ(world::CharacterCalled(""), nullptr);
}

// Every exit can be taken: it leads to a room, has a way, and no earlier exit of its room takes
// that way first, nor reads it as a room's name; a lock has its reply. No word names two rooms.
TEST(World, EveryExitLeadsToARoomByAWayOfItsOwn) {
  std::set<std::string_view> keys;
  for (const world::Room& room : world::Rooms()) EXPECT_TRUE(keys.insert(room.key).second) << room.key;

  std::set<std::string_view> names;
  for (const world::Room& room : world::Rooms()) {
    for (auto name : room.names) EXPECT_TRUE(names.insert(name).second) << name << " names two rooms";
  }
  for (const world::Room& room : world::Rooms()) {
    std::set<std::string_view> ways;
    for (const world::Exit& exit : room.exits) {
      EXPECT_NE(world::RoomCalled(exit.to), nullptr) << room.key << " -> " << exit.to;
      EXPECT_NE(exit.ways.size(), 0u) << room.key << " -> " << exit.to;
      for (auto way : exit.ways) {
        EXPECT_FALSE(way.empty()) << room.key << " -> " << exit.to << ": a bare go would take it";
        EXPECT_TRUE(ways.insert(way).second) << room.key << ": " << way << " is taken by an earlier exit";
        EXPECT_EQ(world::WayByName(way), way) << room.key << ": " << way << " is read as another way first";
      }
      EXPECT_EQ(exit.lock.empty(), exit.lockedText.empty()) << room.key << " -> " << exit.to;
    }
  }
}

// With every lock open, every room can be reached from the start; a room's names lead into it.
TEST(World, EveryRoomCanBeReachedAndItsNamesLeadIntoIt) {
  const std::string start = Probe().GetCurrentRoom();
  std::set<std::string_view> reached = {start};
  std::vector<std::string_view> toVisit = {start};
  while (!toVisit.empty()) {
    const world::Room* room = world::RoomCalled(toVisit.back());
    toVisit.pop_back();
    ASSERT_NE(room, nullptr);
    for (const world::Exit& exit : room->exits) {
      if (reached.insert(exit.to).second) toVisit.push_back(exit.to);
    }
  }
  for (const world::Room& room : world::Rooms()) {
    EXPECT_EQ(reached.count(room.key), 1u) << room.key << " cannot be reached";
    for (auto name : room.names) {
      std::string_view way = world::WayByName(name);
      bool leadsIn = false;
      for (const world::Room& from : world::Rooms()) {
        for (const world::Exit& exit : from.exits) {
          for (auto w : exit.ways) leadsIn = leadsIn || (w == way && exit.to == room.key);
        }
      }
      EXPECT_TRUE(leadsIn) << name << " is read as " << way << ", which does not lead into " << room.key;
    }
  }
  EXPECT_EQ(world::WayByName("up"), "up");
  EXPECT_EQ(world::WayByName("crew quarters"), "crew quarters");
  EXPECT_EQ(world::RoomCalled("Cryo_Bay"), nullptr);  // the caller lowercases
}

// The status line's room name. One character is upper-cased, by the simple mapping (a ligature
// stays one character); broken bytes pass through and do not move the first character on.
TEST(World, RoomDisplayName) {
  struct Case {
    std::string room;
    std::string shown;
  };
  const Case cases[] = {
      {"cryo_bay", "Cryo bay"},
      {"CREW_QUARTERS", "CREW QUARTERS"},
      {"", ""},
      {"_bridge", " bridge"},
      {"élan_vital", "Élan vital"},
      {"ǆ_x", "Ǆ x"},                                // upper case, not title case
      {"ﬁeld", "ﬁeld"},                              // no simple upper case: not "FIeld"
      {"\xF0\x90\x90\xA8_x", "\xF0\x90\x90\x80 x"},  // four bytes: U+10428 -> U+10400
      {"e\xCC\x81t", "E\xCC\x81t"},                  // a combining accent is a character of its own
      {"\xC3"
       "a",
       "\xC3"
       "a"},  // a lead byte without its continuation
      {"\x80"
       "a",
       "\x80"
       "a"},  // a stray continuation byte
      {"\xC3\xA9\x80"
       "a",
       "\xC3\x89\x80"
       "a"},  // a stray continuation byte after é goes with it
  };
  for (const Case& c : cases) EXPECT_EQ(world::RoomDisplayName(c.room), c.shown) << c.room;
}
