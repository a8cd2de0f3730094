/*
 * Feeds hand-written save texts to LoadGameState and checks four things: which texts are refused,
 * which defaults absent or empty members leave, how each member value is read as Boolean, integer
 * or text, and what stays set when a load fails part way. Typed and Keys turn the loaded
 * dictionaries into ordered vectors, so one comparison checks keys, order and value kinds at once.
 * ExpectUnchanged compares a Probe with a new one to show that a refused text wrote nothing. Most
 * tests build their texts from kHead plus the members under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/probe.h"
#include "tests/engine/round_trip.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Entries as key, kind letter and text form: b Boolean, i integer, t text.
Pairs Typed(const Dictionary& d) {
  // The output keeps the dictionary's iteration order, so comparing two results checks order as
  // well as contents.
  Pairs out;
  for (const auto& [k, v] : d) {
    // Bool is tested first, and any alternative that is neither bool nor int64 is labelled t. So a
    // true flag reads "b:True", a trust of 2 reads "i:2" and an empty power_choice reads "t:".
    const char* kind = std::holds_alternative<bool>(v) ? "b:" : std::holds_alternative<std::int64_t>(v) ? "i:" : "t:";
    out.emplace_back(k, kind + TextForm(v));
  }
  return out;
}

std::vector<std::string> Keys(const Dictionary& d) {
  std::vector<std::string> out;
  for (const auto& [k, v] : d) out.push_back(k);
  return out;
}

// The Probe under test also started new, so equality with a new Probe means the refused load wrote
// nothing into it.
void ExpectUnchanged(Probe& g) { ExpectSameState(Probe(), g); }

// Holds the two members every accepted save needs and stops after a comma, so tests append further
// members and the closing brace.
const char kHead[] = "{\"version\":\"1.0\",\"currentRoom\":\"bridge\",";

}  // namespace

// Refused are texts with no members, a key spelled in another case, a member with no value or with
// the colon before its key, and two members with no comma between them. Those last two read as one
// member keyed version, so currentRoom is never found.
TEST(SaveReader, RefusesTextsWithoutVersionOrRoom) {
  for (std::string text :
       {"", "   \t\n", "{}", "{", "}", "not a save", "{\"version\":\"1.0\"}", "{\"currentRoom\":\"bridge\"}",
        "{\"Version\":\"1.0\",\"currentRoom\":\"bridge\"}", "{\"version\":\"1.0\",\"currentRoom\"}",
        "{\"version\":\"1.0\",:\"currentRoom\"}", "{\"version\":\"1.0\" \"currentRoom\":\"bridge\"}"}) {
    SCOPED_TRACE(text);
    Probe g;
    EXPECT_FALSE(g.LoadGameState(text));
    ExpectUnchanged(g);
  }
}

TEST(SaveReader, OnlyVersionAndRoomGivesDefaults) {
  Probe g;
  // The stray item and flag set before loading show that the load replaces these dictionaries
  // instead of merging into them. The "whatever" version shows that the version text itself is not
  // checked.
  g.mPlayerInventory.Set("toolkit", true);
  g.mGameFlags.Set("stray", true);
  ASSERT_TRUE(g.LoadGameState("{\"version\":\"whatever\",\"currentRoom\":\"bridge\"}"));
  EXPECT_EQ(g.mCurrentRoom, "bridge");
  EXPECT_FALSE(g.mGameEnded);
  EXPECT_TRUE(g.mPlayerInventory.Empty());
  // Absent trust and lore members give the new-game values.
  EXPECT_EQ(Typed(g.mNPCTrust), (Pairs{{"jace", "i:2"}, {"selene", "i:2"}, {"aura", "i:2"}}));
  EXPECT_EQ(Typed(g.mHiddenLore), (Pairs{{"crew_logs", "b:False"},
                                         {"black_box", "b:False"},
                                         {"maintenance_shafts", "b:False"},
                                         {"ai_terminal_7", "b:False"}}));
  // Only the seven flags that setting up the rooms writes; the rest of the fresh flags are gone.
  EXPECT_EQ(Typed(g.mGameFlags), (Pairs{{"cryo_puzzle_solved", "b:False"},
                                        {"engineering_puzzle_solved", "b:False"},
                                        {"bridge_puzzle_solved", "b:False"},
                                        {"power_choice", "t:"},
                                        {"met_jace", "b:False"},
                                        {"met_selene", "b:False"},
                                        {"aura_active", "b:False"}}));
  // With roomItemsData absent, the room items come back as in a new game.
  Probe fresh;
  EXPECT_TRUE(round_trip::SameEntries(fresh.mRoomItems, g.mRoomItems, "room items"));
}

TEST(SaveReader, AbsentAndEmptyMembersDiffer) {
  Probe emptyLists;
  ASSERT_TRUE(emptyLists.LoadGameState(std::string(kHead) +
                                       "\"trustData\":\"\",\"loreData\":\"\",\"flagsData\":\"met_jace=True\","
                                       "\"roomItemsData\":\"\"}"));
  // A member present with the empty text gives an empty dictionary, not the defaults.
  EXPECT_TRUE(emptyLists.mNPCTrust.Empty());
  EXPECT_TRUE(emptyLists.mHiddenLore.Empty());
  EXPECT_TRUE(emptyLists.mRoomItems.Empty());
  // Because roomItemsData is present, even if empty, the rooms are not set up again, so the flags
  // hold only the one entry read.
  EXPECT_EQ(Typed(emptyLists.mGameFlags), (Pairs{{"met_jace", "b:True"}}));

  // Without room items the rooms are set up again, which also resets the seven base flags.
  Probe noRooms;
  ASSERT_TRUE(noRooms.LoadGameState(std::string(kHead) +
                                    "\"flagsData\":\"cryo_puzzle_solved=True|medbay_systems_cooled=True|"
                                    "engineering_accessed=True|shuttle_repaired=False\"}"));
  // The four read flags keep their places and values except cryo_puzzle_solved, whose True is
  // overwritten by the room setup. The six base flags missing from the text follow after them.
  EXPECT_EQ(Typed(noRooms.mGameFlags), (Pairs{{"cryo_puzzle_solved", "b:False"},
                                              {"medbay_systems_cooled", "b:True"},
                                              {"engineering_accessed", "b:True"},
                                              {"shuttle_repaired", "b:False"},
                                              {"engineering_puzzle_solved", "b:False"},
                                              {"bridge_puzzle_solved", "b:False"},
                                              {"power_choice", "t:"},
                                              {"met_jace", "b:False"},
                                              {"met_selene", "b:False"},
                                              {"aura_active", "b:False"}}));
  EXPECT_EQ(Keys(noRooms.mRoomItems), Keys(Probe().mRoomItems));  // as in a new game
}

TEST(SaveReader, GameEndedReading) {
  struct Case {
    const char* member;
    bool ended;
  };
  // True comes from "true" in any case, quoted or bare, with surrounding spaces trimmed, and from
  // the number 1. Any other text, false, 0, a nested object or an absent member gives false, and
  // none of these refuses the load.
  const Case cases[] = {
      {",\"gameEnded\":\"True\"", true},
      {",\"gameEnded\":\"tRUE\"", true},
      {",\"gameEnded\":true", true},
      {",\"gameEnded\": TRUE ", true},
      {",\"gameEnded\":1", true},
      {",\"gameEnded\":\"False\"", false},
      {",\"gameEnded\":\"yes\"", false},
      {",\"gameEnded\":false", false},
      {",\"gameEnded\":0", false},
      {",\"gameEnded\":{\"a\":true}", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.member);
    Probe g;
    // Starting from the opposite value shows that the load writes gameEnded every time, even when
    // the member is absent.
    g.mGameEnded = !c.ended;
    ASSERT_TRUE(g.LoadGameState(std::string("{\"version\":\"1.0\",\"currentRoom\":\"bridge\"") + c.member + "}"));
    EXPECT_EQ(g.mGameEnded, c.ended);
  }
}

// What the tokenizer makes of a member's value, seen through the room it sets.
TEST(SaveReader, RoomValueForms) {
  struct Case {
    const char* text;
    const char* room;
  };
  // Numbers are read as numbers and given back in their text form, so -0042 becomes -42 and bare
  // true becomes True. A leading plus and a value too large for 64 bits are kept as written, and a
  // bare word loses its trailing space.
  const Case cases[] = {
      {"{\"version\":\"1.0\",\"currentRoom\":42}", "42"},
      {"{\"version\":\"1.0\",\"currentRoom\":-0042}", "-42"},
      {"{\"version\":\"1.0\",\"currentRoom\":true}", "True"},
      {"{\"version\":\"1.0\",\"currentRoom\":FALSE}", "False"},
      {"{\"version\":\"1.0\",\"currentRoom\":medbay }", "medbay"},
      {"{\"version\":\"1.0\",\"currentRoom\":+5}", "+5"},
      {"{\"version\":\"1.0\",\"currentRoom\":99999999999999999999}", "99999999999999999999"},
      {"{\"version\":\"1.0\",\"currentRoom\":\"\"}", ""},
      // Whitespace anywhere around the tokens, members in any order, no braces needed.
      {" \t{ \"currentRoom\" :\n \"corridor\" , \"version\" : 1 }\r\n", "corridor"},
      {"\"version\":\"1.0\",\"currentRoom\":\"engineering\"", "engineering"},
      {"{\"version\":\"1.0\",\"currentRoom\":\"engineering\"", "engineering"},
      // Of two members with one key, the later counts.
      {"{\"version\":\"1.0\",\"currentRoom\":\"medbay\",\"currentRoom\":\"bridge\"}", "bridge"},
      // Members without a colon or with the colon first are skipped.
      {"{\"version\":\"1.0\",\"currentRoom\":\"medbay\",\"currentRoom\" \"x\",:\"currentRoom\"}", "medbay"},
      // The key ends at the first colon, even inside quotes.
      {"{\"version\":\"1.0\",\"currentRoom\":\"medbay\",\"currentRoom:x\":\"bridge\"}", "medbay"},
      {"{\"version\":\"1.0\",currentRoom:x:\"bridge\"}", "x:\"bridge\""},
      // Braces and commas inside quotes or nested objects do not split members.
      {"{\"version\":\"1.0\",\"currentRoom\":\"a,b}{\",\"x\":{\"y\":1,\"z\":2}}", "a,b}{"},
      {"{\"version\":\"1.0\",\"x\":{\"currentRoom\":\"inner\"},\"currentRoom\":\"outer\"}", "outer"},
      // A lone double quote is the empty text.
      {"{\"version\":\"1.0\",\"currentRoom\":\"}", ""},
      // An escaped quote is turned back into a quote but does not protect the scan: every member
      // after it runs into this value and counts as absent.
      {"{\"version\":\"1.0\",\"currentRoom\":\"a\\\"b\",\"gameEnded\":\"True\"}", "a\"b\",\"gameEnded\":\"True"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Probe g;
    ASSERT_TRUE(g.LoadGameState(c.text));
    EXPECT_EQ(g.mCurrentRoom, c.room);
    // Checked in every row so the last row's swallowed gameEnded is seen to have no effect.
    EXPECT_FALSE(g.mGameEnded);
  }
}

TEST(SaveReader, NestedObjectWhereTextIsNeeded) {
  Probe room;
  // A nested object where currentRoom needs text refuses the load and leaves the Probe as new. The
  // gameEnded true that follows it is never applied.
  EXPECT_FALSE(room.LoadGameState("{\"version\":\"1.0\",\"currentRoom\":{\"a\":\"b\"},\"gameEnded\":true}"));
  ExpectUnchanged(room);

  // A later member fails: what was set before it stays set.
  Probe inventory;
  // gameEnded, read before the failing inventoryData, stays true, and the flags keep their
  // new-game values.
  EXPECT_FALSE(inventory.LoadGameState(std::string(kHead) + "\"gameEnded\":true,\"inventoryData\":{}}"));
  EXPECT_EQ(inventory.mCurrentRoom, "bridge");
  EXPECT_TRUE(inventory.mGameEnded);
  Probe fresh;
  EXPECT_TRUE(round_trip::SameEntries(fresh.mGameFlags, inventory.mGameFlags, "flags"));

  Probe rooms;
  // The lore was already emptied when roomItemsData failed, while the room items stay as in a new
  // game.
  EXPECT_FALSE(rooms.LoadGameState(std::string(kHead) + "\"loreData\":\"\",\"roomItemsData\":{\"x\":1}}"));
  EXPECT_TRUE(rooms.mHiddenLore.Empty());
  EXPECT_TRUE(round_trip::SameEntries(fresh.mRoomItems, rooms.mRoomItems, "room items"));
}

TEST(SaveReader, EntryListReading) {
  Probe g;
  // Entries split at '|' and then at the first '=', so "g=1=2" keeps "1=2" as its text. An entry
  // with no '=', an empty key or nothing at all is dropped. The empty roomItemsData keeps the room
  // setup from adding base flags.
  ASSERT_TRUE(g.LoadGameState(std::string(kHead) +
                              "\"flagsData\":\"a=True|b=fALSE|c=42|d=-7|e=word|f=|g=1=2|=x|noequals||"
                              "h=TRUE|i=007|j=99999999999999999999|k= 5|a=later|l=-|m=1.5\",\"roomItemsData\":\"\"}"));
  // True or False in any case become Booleans, and plain decimal integers, even with leading zeros
  // or a minus, become int64. Everything else is text, including the overflowing number, a leading
  // space, a lone minus and a decimal point. A repeated key takes the later value but keeps its
  // first place.
  EXPECT_EQ(Typed(g.mGameFlags), (Pairs{{"a", "t:later"},
                                        {"b", "b:False"},
                                        {"c", "i:42"},
                                        {"d", "i:-7"},
                                        {"e", "t:word"},
                                        {"f", "t:"},
                                        {"g", "t:1=2"},
                                        {"h", "b:True"},
                                        {"i", "i:7"},
                                        {"j", "t:99999999999999999999"},
                                        {"k", "t: 5"},
                                        {"l", "t:-"},
                                        {"m", "t:1.5"}}));
}

TEST(SaveReader, RoomItemListReading) {
  Probe g;
  // Each entry splits at its first '=', then its key at the first colon into room and item. So
  // "a:b:c" is item "b:c" in room a, while "b=c:d" has the key b with no colon and is dropped. An
  // empty room name is dropped, but an empty item name is kept. Only a case-insensitive true reads
  // True, so yes and 1 read False.
  ASSERT_TRUE(g.LoadGameState(std::string(kHead) +
                              "\"roomItemsData\":\"cryo_bay:plasma_torch=True|a:b:c=TRUE|medbay:x=yes|medbay:y=1|"
                              "nocolon=True|noequals:x||:x=True|r:=true|b=c:d|cryo_bay:plasma_torch=False\"}"));
  // Rooms appear in order of first mention; the repeated torch entry replaces True with False in
  // place.
  ASSERT_EQ(Keys(g.mRoomItems), (std::vector<std::string>{"cryo_bay", "a", "medbay", "r"}));
  EXPECT_EQ(Typed(*g.Room("cryo_bay")), (Pairs{{"plasma_torch", "b:False"}}));
  EXPECT_EQ(Typed(*g.Room("a")), (Pairs{{"b:c", "b:True"}}));
  EXPECT_EQ(Typed(*g.Room("medbay")), (Pairs{{"x", "b:False"}, {"y", "b:False"}}));
  EXPECT_EQ(Typed(*g.Room("r")), (Pairs{{"", "b:True"}}));
  // Room items present and flags absent: no flags at all, none put back.
  EXPECT_TRUE(g.mGameFlags.Empty());
}

TEST(SaveReader, KeysKeepTheirCase) {
  Probe g;
  ASSERT_TRUE(
      g.LoadGameState(std::string(kHead) + "\"inventoryData\":\"Plasma_Torch=True\",\"trustData\":\"JACE=5\"}"));
  // Keys are stored as written; neither inventory nor trust names are lowercased on load.
  EXPECT_EQ(Keys(g.mPlayerInventory), (std::vector<std::string>{"Plasma_Torch"}));
  EXPECT_EQ(Typed(g.mNPCTrust), (Pairs{{"JACE", "i:5"}}));
}

// However deep a text nests, the reading ends without exhausting the stack.
TEST(SaveReader, DeepNestingIsBounded) {
  std::string deep;
  // Builds 200000 opening levels; the text closes only one of them, and the reader still gets past
  // it.
  for (int i = 0; i < 200000; ++i) deep += "{\"a\":";
  Probe ignored;
  // As the value of a member the reader does not use, the deep nesting is skipped and the load
  // succeeds.
  EXPECT_TRUE(ignored.LoadGameState(std::string(kHead) + "\"x\":" + deep + "1}"));
  EXPECT_EQ(ignored.mCurrentRoom, "bridge");

  Probe asRoom;
  // Where currentRoom needs text, the same nesting refuses the load and writes nothing.
  EXPECT_FALSE(asRoom.LoadGameState("{\"version\":\"1.0\",\"currentRoom\":" + deep + "}"));
  ExpectUnchanged(asRoom);

  std::string braces(300000, '{');
  Probe onlyBraces;
  EXPECT_FALSE(onlyBraces.LoadGameState(braces));
}
