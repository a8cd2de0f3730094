#pragma once
// Round trip through the save text: whatever state play reached, writing it and reading it into a
// fresh engine must give the same state back, and writing that again the same text (the
// timestamp aside).
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "tests/engine/probe.h"

namespace round_trip {

inline const char* KindName(const Value& v) {
  switch (v.index()) {
    case 0: return "Boolean";
    case 1: return "integer";
    case 2: return "text";
    default: return "dictionary";
  }
}

inline std::string Show(const Value& v) {
  if (const auto* d = std::get_if<DictionaryPtr>(&v)) return *d ? "{...}" : "null";
  return TextForm(v);
}

// Same keys (order aside), and under each the same kind of value with the same value; nested
// dictionaries compared the same way.
inline ::testing::AssertionResult SameEntries(const Dictionary& expected, const Dictionary& actual,
                                              const std::string& path) {
  for (const auto& [key, want] : expected) {
    const Value* got = actual.Find(key);
    if (got == nullptr) return ::testing::AssertionFailure() << path << ": key '" << key << "' lost";
    if (got->index() != want.index()) {
      return ::testing::AssertionFailure() << path << "[" << key << "]: " << KindName(want) << " " << Show(want)
                                           << " came back as " << KindName(*got) << " " << Show(*got);
    }
    if (const auto* wantDict = std::get_if<DictionaryPtr>(&want)) {
      const auto& gotDict = std::get<DictionaryPtr>(*got);
      if (!*wantDict || !gotDict) {
        if (*wantDict != gotDict) return ::testing::AssertionFailure() << path << "[" << key << "]: null dictionary";
        continue;
      }
      auto nested = SameEntries(**wantDict, *gotDict, path + "[" + key + "]");
      if (!nested) return nested;
    } else if (*got != want) {
      return ::testing::AssertionFailure()
             << path << "[" << key << "]: " << Show(want) << " came back as " << Show(*got);
    }
  }
  for (const auto& [key, value] : actual) {
    if (!expected.HasKey(key)) {
      return ::testing::AssertionFailure() << path << ": key '" << key << "' appeared with " << Show(value);
    }
  }
  return ::testing::AssertionSuccess();
}

// The save text with the timestamp's value blanked out.
inline std::string WithoutTimestamp(std::string saveText) {
  const std::string open = "\"timestamp\":\"";
  std::size_t at = saveText.find(open);
  if (at == std::string::npos) return saveText;
  at += open.size();
  std::size_t end = saveText.find('"', at);
  if (end != std::string::npos) saveText.erase(at, end - at);
  return saveText;
}

}  // namespace round_trip

// The two engines hold the same room, ended flag and entries (in any order, same kinds and values).
inline void ExpectSameState(const Probe& expected, const Probe& actual) {
  EXPECT_EQ(actual.mCurrentRoom, expected.mCurrentRoom);
  EXPECT_EQ(actual.mGameEnded, expected.mGameEnded);
  EXPECT_TRUE(round_trip::SameEntries(expected.mPlayerInventory, actual.mPlayerInventory, "inventory"));
  EXPECT_TRUE(round_trip::SameEntries(expected.mNPCTrust, actual.mNPCTrust, "trust"));
  EXPECT_TRUE(round_trip::SameEntries(expected.mGameFlags, actual.mGameFlags, "flags"));
  EXPECT_TRUE(round_trip::SameEntries(expected.mHiddenLore, actual.mHiddenLore, "lore"));
  EXPECT_TRUE(round_trip::SameEntries(expected.mRoomItems, actual.mRoomItems, "room items"));
}

// Writes the played engine's save text, loads it into a fresh engine and checks that the state
// came back whole and that the fresh engine writes the same text again.
inline void ExpectRoundTrip(Probe& played) {
  const std::string saved = played.SerializeGameState();
  SCOPED_TRACE("save text: " + saved);
  ASSERT_FALSE(saved.empty()) << "the writer failed";

  Probe loaded;
  ASSERT_TRUE(loaded.LoadGameState(saved)) << "the reader refused the writer's text";

  ExpectSameState(played, loaded);

  EXPECT_EQ(round_trip::WithoutTimestamp(loaded.SerializeGameState()), round_trip::WithoutTimestamp(saved));
}
