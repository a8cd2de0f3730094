/*
 * Checks the text SerializeGameState writes. A new game must give exactly kFreshSave once its
 * timestamp is blanked, and a played state must put each value in its member. Values are escaped
 * only for double quotes, empty dictionaries write nothing, and a value with no text form makes
 * the whole result empty. Member pulls one quoted member's value out of the written text, so
 * single members can be checked without matching the whole line.
 */
#include <gtest/gtest.h>

#include "tests/engine/mid_game.h"
#include "tests/engine/probe.h"
#include "tests/engine/round_trip.h"

namespace {

using round_trip::WithoutTimestamp;

// Members appear in writing order with every value quoted and Booleans as True or False text. The
// empty power_choice is written as nothing after '=', and room items as room:item=value. The
// timestamp is empty here because WithoutTimestamp blanks it before the comparison.
const char kFreshSave[] =
    "{\"version\":\"1.0\",\"timestamp\":\"\",\"currentRoom\":\"cryo_bay\",\"gameEnded\":\"False\","
    "\"inventoryData\":\"\",\"trustData\":\"jace=2|selene=2|aura=2\","
    "\"flagsData\":\"cryo_puzzle_solved=False|engineering_puzzle_solved=False|bridge_puzzle_solved=False|"
    "power_choice=|met_jace=False|met_selene=False|aura_active=False|medbay_systems_cooled=False|"
    "engineering_accessed=False|shuttle_repaired=False\","
    "\"loreData\":\"crew_logs=False|black_box=False|maintenance_shafts=False|ai_terminal_7=False\","
    "\"roomItemsData\":\"cryo_bay:plasma_torch=True|cryo_bay:keycard_fragment=True|engineering:toolkit=True|"
    "crew_quarters:ration_pack=True|crew_quarters:crew_logs=True|crew_quarters:data_tablet=True|"
    "medbay:coolant_canister=True|medbay:black_box=True|bridge:encrypted_keycard=True\"}";

// The value of one member of a save text written by the writer (no escaped quotes in it).
std::string Member(const std::string& saved, const std::string& key) {
  // Finds only quoted values, since the pattern needs a quote directly after the colon.
  std::string open = "\"" + key + "\":\"";
  auto at = saved.find(open);
  if (at == std::string::npos) return "<absent>";
  at += open.size();
  // Stops at the next double quote; if none follows, find gives npos and substr takes the rest of
  // the text.
  return saved.substr(at, saved.find('"', at) - at);
}

}  // namespace

TEST(SaveWriter, FreshGameIsOneExactLine) {
  Probe g;
  std::string saved = g.SerializeGameState();
  EXPECT_EQ(WithoutTimestamp(saved), kFreshSave);
  // A new game's save must contain no line breaks of either kind.
  EXPECT_EQ(saved.find('\n'), std::string::npos);
  EXPECT_EQ(saved.find('\r'), std::string::npos);
}

TEST(SaveWriter, TimestampIsALocalDateAndTimeWithoutQuotes) {
  Probe g;
  std::string stamp = Member(g.SerializeGameState(), "timestamp");
  EXPECT_NE(stamp, "<absent>");
  // The stamp changes with the clock, so only loose checks apply: some digit, and a colon for the
  // time of day.
  EXPECT_NE(stamp.find_first_of("0123456789"), std::string::npos) << stamp;
  EXPECT_NE(stamp.find(':'), std::string::npos) << "no time of day in " << stamp;
  EXPECT_EQ(stamp.find('"'), std::string::npos);
}

TEST(SaveWriter, WritesPlayedState) {
  Probe g;
  SetMidGame(g);
  g.mGameEnded = true;

  std::string saved = g.SerializeGameState();
  EXPECT_EQ(Member(saved, "currentRoom"), "medbay");
  EXPECT_EQ(Member(saved, "gameEnded"), "True");
  EXPECT_NE(saved.find("\"gameEnded\":\"True\""), std::string::npos);
  // The inventory is written in its own order, with held items as True.
  EXPECT_EQ(Member(saved, "inventoryData"), "plasma_torch=True|coolant_canister=True");
  EXPECT_EQ(Member(saved, "trustData"), "jace=2|selene=4|aura=0");
  EXPECT_NE(Member(saved, "flagsData").find("|power_choice=weapons|"), std::string::npos);
  EXPECT_EQ(Member(saved, "loreData"), "crew_logs=False|black_box=True|maintenance_shafts=False|ai_terminal_7=False");
  // The prefix is 59 characters long: 28 for the torch entry and 31 for the fragment entry, bars
  // included. The taken torch is written as False rather than left out.
  EXPECT_EQ(Member(saved, "roomItemsData").substr(0, 59),
            "cryo_bay:plasma_torch=False|cryo_bay:keycard_fragment=True|");
}

TEST(SaveWriter, EscapesOnlyDoubleQuotesInValues) {
  Probe g;
  g.mCurrentRoom = "say \"hi\"";
  // The flag value holds every separator the lists use, plus a backslash and a newline.
  g.mGameFlags.Set("note", std::string("back\\slash|pipe=eq:colon\nline"));
  g.mRoomItems.Clear();
  std::string saved = g.SerializeGameState();
  // Only the double quotes in the room name gain backslashes.
  EXPECT_NE(saved.find("\"currentRoom\":\"say \\\"hi\\\"\","), std::string::npos) << saved;
  // Backslash, bar, equals sign, colon and newline all go out as they are.
  EXPECT_NE(saved.find("|note=back\\slash|pipe=eq:colon\nline\""), std::string::npos) << saved;
  EXPECT_NE(saved.find("\"roomItemsData\":\"\"}"), std::string::npos) << saved;

  g.mCurrentRoom = "ends in \\";
  // The trailing backslash is written unchanged, directly followed by the closing quote.
  EXPECT_NE(g.SerializeGameState().find("\"currentRoom\":\"ends in \\\",\"gameEnded\""), std::string::npos);
}

TEST(SaveWriter, EmptyRoomAndEmptyDictionariesWriteNothing) {
  Probe g;
  g.mRoomItems.Set("corridor", NewDictionary());
  g.mHiddenLore.Clear();
  std::string saved = g.SerializeGameState();
  // The corridor's empty dictionary contributes no entry, so the room name never appears.
  EXPECT_EQ(saved.find("corridor"), std::string::npos);
  EXPECT_EQ(Member(saved, "loreData"), "");
}

// A value without a text form ends the writing with the empty text and changes nothing.
TEST(SaveWriter, FailsWithEmptyText) {
  Probe nested;
  nested.mGameFlags.Set("odd", NewDictionary());
  // The writer returns the empty text and leaves the offending flag in place.
  EXPECT_EQ(nested.SerializeGameState(), "");
  EXPECT_TRUE(nested.mGameFlags.HasKey("odd"));

  Probe roomNotDictionary;
  // A room value that is not a dictionary, or a null one, fails the same way.
  roomNotDictionary.mRoomItems.Set("corridor", true);
  EXPECT_EQ(roomNotDictionary.SerializeGameState(), "");

  Probe nullRoom;
  nullRoom.mRoomItems.Set("corridor", DictionaryPtr());
  EXPECT_EQ(nullRoom.SerializeGameState(), "");

  Probe nestedItem;
  nestedItem.Room("bridge")->Set("box", NewDictionary());
  EXPECT_EQ(nestedItem.SerializeGameState(), "");
}
