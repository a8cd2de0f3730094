// The world table as the rules read it: a word or name listed under two entries would leave the
// later entry unreachable by it.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "tests/engine/probe.h"

TEST(World, EverySearchWordFindsItsOwnLoreAndNoOther) {
  for (const world::LoreEntry& entry : world::Lore()) {
    for (auto word : entry.searchWords) {
      Probe g;
      EXPECT_EQ(g.ProcessHiddenLoreSearch(std::string(word)), entry.discovery) << word;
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
