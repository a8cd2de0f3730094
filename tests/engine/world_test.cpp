// The world table as the rules read it: a word or name listed under two entries would leave the
// later entry unreachable by it.
#include <gtest/gtest.h>

#include <string>

#include "probe.h"
#include "world.h"

TEST(World, EverySearchWordFindsItsOwnLoreAndNoOther) {
  for (const world::LoreEntry& entry : world::Lore()) {
    for (auto word : entry.searchWords) {
      Probe g;
      EXPECT_EQ(g.ProcessHiddenLoreSearch(std::string(word)), entry.discovery) << word;
      for (const world::LoreEntry& other : world::Lore()) {
        EXPECT_EQ(IsTrue(g.mHiddenLore.Find(other.key)), other.key == entry.key) << word << " -> " << other.key;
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
