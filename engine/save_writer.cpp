// The one-line JSON save text writer.
#include <ctime>

#include "engine/game_engine.h"
#include "engine/text.h"

namespace {

// The local date and time in the user's locale. The reader's scan does not honour an escaped
// double quote, so none may stand in it.
std::string LocalTimestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills a caller-owned struct; if it fails, the timestamp is the empty text.
  if (localtime_r(&now, &local) == nullptr) return {};
  char buf[128];
  // strftime returns 0 when the result does not fit in the 128-byte buffer, which also leaves the
  // timestamp empty.
  std::size_t n = std::strftime(buf, sizeof buf, "%x %X", &local);
  return text::ReplaceAll(std::string_view(buf, n), "\"", "");
}

}  // namespace

// Each member is written as a quoted text, so the reader gets every value back as text and parses
// the nested lists from it. Any RuntimeError, such as a room whose items are not a dictionary,
// makes the whole save text empty.
std::string GameEngine::SerializeGameState() {
  try {
    Dictionary members;
    members.Set("version", std::string("1.0"));
    members.Set("timestamp", LocalTimestamp());
    members.Set("currentRoom", mCurrentRoom);
    members.Set("gameEnded", mGameEnded);
    members.Set("inventoryData", SerializeDictionary(mPlayerInventory));
    members.Set("trustData", SerializeDictionary(mNPCTrust));
    members.Set("flagsData", SerializeDictionary(mGameFlags));
    members.Set("loreData", SerializeDictionary(mHiddenLore));
    members.Set("roomItemsData", SerializeRoomItems());
    return GenerateJSON(members);
  } catch (const RuntimeError&) {
    return {};
  }
}

std::string GameEngine::GenerateJSON(const Dictionary& members) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : members) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += key;
    out += "\":\"";
    // Double quotes inside a value's text form are escaped with a backslash; the reader turns that
    // back into a quote for quoted values.
    out += text::ReplaceAll(TextForm(value), "\"", "\\\"");
    out += '"';
  }
  out += '}';
  return out;
}

// Writes key=value pairs joined by "|", as in jace=3|selene=1. An empty dictionary gives the empty
// text, and the reader turns that back into an empty dictionary.
std::string GameEngine::SerializeDictionary(const Dictionary& dict) {
  std::string out;
  for (const auto& [key, value] : dict) {
    if (!out.empty()) out += '|';
    out += key;
    out += '=';
    out += TextForm(value);
  }
  return out;
}

// Flattens the nested room dictionaries into room:item=value pieces joined by "|". This puts the
// colon before the "=", the order DeserializeRoomItems requires.
std::string GameEngine::SerializeRoomItems() {
  std::string out;
  for (const auto& [room, value] : mRoomItems) {
    const DictionaryPtr* items = std::get_if<DictionaryPtr>(&value);
    if (items == nullptr || *items == nullptr) throw RuntimeError("room items are not a dictionary");
    for (const auto& [item, present] : **items) {
      if (!out.empty()) out += '|';
      out += room;
      out += ':';
      out += item;
      out += '=';
      out += TextForm(present);
    }
  }
  return out;
}
