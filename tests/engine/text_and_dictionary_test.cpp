/*
 * Checks the UTF-8 text helpers against fixed strings, and checks how Dictionary orders its keys
 * and reads its values. Trimming and case mapping work on whole Unicode characters. Split and
 * ReplaceAll scan from left to right. A Dictionary keeps insertion order, and replacing a value
 * keeps the key's place.
 */
#include <gtest/gtest.h>

#include "engine/dictionary.h"
#include "engine/text.h"

TEST(Text, TrimRemovesAsciiAndUnicodeBlanksOnly) {
  EXPECT_EQ(text::Trim("  \t look \r\n"), "look");
  EXPECT_EQ(text::Trim("\xC2\xA0look\xE3\x80\x80"), "look");  // no-break space, ideographic space
  EXPECT_EQ(text::Trim("   "), "");
  EXPECT_EQ(text::Trim("a  b"), "a  b");
  EXPECT_EQ(text::Trim("\xC3\xA9"), "\xC3\xA9");  // é is no blank
}

TEST(Text, LowerAndUpperMapUnicodeAndKeepBrokenBytes) {
  EXPECT_EQ(text::Lower("LOOK Panel"), "look panel");
  EXPECT_EQ(text::Lower("ÉCLAIR ÆØÅ ΣΩ"), "éclair æøå σω");
  EXPECT_EQ(text::Lower("🚀 Go"), "🚀 go");
  EXPECT_EQ(text::Lower(std::string("A\xFF"
                                    "B")),
            std::string("a\xFF"
                        "b"));
  EXPECT_EQ(text::Upper("éa"), "ÉA");
}

TEST(Text, SplitKeepsEmptyPiecesAndReplaceAllReplacesEvery) {
  EXPECT_EQ(text::Split("go  north", " "), (std::vector<std::string>{"go", "", "north"}));
  EXPECT_EQ(text::Split("", "|"), (std::vector<std::string>{""}));
  EXPECT_EQ(text::ReplaceAll("crew_quarters_x", "_", " "), "crew quarters x");
  // Matches do not overlap and the scan resumes after each replacement: the first "aa" becomes "b"
  // and the lone "a" after it stays.
  EXPECT_EQ(text::ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_TRUE(text::ContainsNoCase("The TRUST grows", "trust"));
  EXPECT_TRUE(text::EqualsNoCase("ÉTÉ", "été"));
}

TEST(Dictionary, KeepsInsertionOrderAndPlaceOnReplace) {
  Dictionary d;
  d.Set("b", true);
  d.Set("a", std::int64_t{2});
  d.Set("B", std::string("x"));  // keys are case-sensitive
  d.Set("b", false);             // replacing keeps the place
  std::vector<std::string> keys;
  for (const auto& [k, v] : d) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "B"}));
  EXPECT_EQ(std::get<bool>(*d.Find("b")), false);
  d.Remove("b");
  // Removing a key and setting it again puts it at the end, unlike the in-place replacement above.
  d.Set("b", true);
  keys.clear();
  for (const auto& [k, v] : d) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "B", "b"}));
  EXPECT_EQ(std::get<std::int64_t>(*d.Find("a")), 2);
  EXPECT_EQ(d.Find("zz"), nullptr);
}

TEST(Dictionary, ValueReadings) {
  EXPECT_EQ(TextForm(true), "True");
  EXPECT_EQ(TextForm(std::int64_t{-42}), "-42");
  // "TRUE" reads as true, so the comparison ignores letter case, while "yes" reads as false.
  EXPECT_TRUE(BooleanReading(std::string("TRUE")));
  EXPECT_FALSE(BooleanReading(std::string("yes")));
  // A nested dictionary has no text or Boolean reading, so both calls throw; IsTrue answers false
  // for it and for a null pointer instead.
  EXPECT_THROW(TextForm(NewDictionary()), RuntimeError);
  EXPECT_THROW(BooleanReading(NewDictionary()), RuntimeError);
  const Value nested = NewDictionary();
  EXPECT_FALSE(IsTrue(&nested));
  EXPECT_FALSE(IsTrue(nullptr));

  struct Case {
    const char* text;
    std::optional<std::int64_t> value;
  };
  // Leading zeros parse; a plus sign, a leading blank, a trailing letter, a non-ASCII digit, a
  // bare minus and INT64_MAX plus one all give no value.
  for (const Case& c : {Case{"0", 0}, Case{"-7", -7}, Case{"007", 7}, Case{"9223372036854775807", INT64_MAX},
                        Case{"-9223372036854775808", INT64_MIN}, Case{"9223372036854775808", std::nullopt},
                        Case{"", std::nullopt}, Case{"-", std::nullopt}, Case{"+1", std::nullopt},
                        Case{" 1", std::nullopt}, Case{"1a", std::nullopt}, Case{"١", std::nullopt}}) {
    EXPECT_EQ(ParseInt64(c.text), c.value) << c.text;
  }
}
