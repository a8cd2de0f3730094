// The save text reader: a small tokenizer for the writer's one-line object, tolerant of edited
// files. Every step is linear in the text's length (nested objects rescan their own text, at most
// kMaxNesting times), so no file a player hands in can make it hang or exhaust the stack.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/game_engine.h"
#include "engine/text.h"
#include "engine/world.h"

namespace {

// Deeper objects are read as empty dictionaries.
constexpr int kMaxNesting = 64;

// "true"/"false" are at most 5 characters, 4 bytes each: longer texts cannot match, so the
// case-insensitive comparison never has to lowercase a long value.
bool IsWordNoCase(std::string_view s, std::string_view word) {
  return s.size() <= 4 * word.size() && text::EqualsNoCase(s, word);
}

// A list value: Boolean for True/False, else an integer when it reads as one, else the text.
Value ListValue(std::string_view valueText) {
  if (IsWordNoCase(valueText, "true")) return true;
  if (IsWordNoCase(valueText, "false")) return false;
  if (auto n = ParseInt64(valueText)) return *n;
  return std::string(valueText);
}

// Splits at the commas that stand outside quotes and at depth 0. A backslash protects nothing.
std::vector<std::string_view> SplitMembers(std::string_view body) {
  std::vector<std::string_view> parts;
  bool inQuotes = false;
  std::int64_t depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (!inQuotes) {
      if (c == '{') {
        ++depth;
      } else if (c == '}') {
        --depth;
      } else if (c == ',' && depth == 0) {
        parts.push_back(body.substr(start, i - start));
        start = i + 1;
      }
    }
  }
  std::string_view last = body.substr(start);
  if (!text::TrimView(last).empty()) parts.push_back(last);
  return parts;
}

// Calls `each` with every piece of the text between "|" separators, empty pieces included.
template <typename Each>
void ForEachPiece(std::string_view list, Each each) {
  std::size_t start = 0;
  for (;;) {
    std::size_t bar = list.find('|', start);
    each(list.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) return;
    start = bar + 1;
  }
}

}  // namespace

bool GameEngine::LoadGameState(const std::string& saveText) {
  try {
    Dictionary members = ParseJSON(saveText);
    const Value* room = members.Find("currentRoom");
    if (!members.HasKey("version") || room == nullptr) return false;

    mCurrentRoom = TextForm(*room);

    mGameEnded = false;
    if (const Value* ended = members.Find("gameEnded")) {
      try {
        mGameEnded = BooleanReading(*ended);
      } catch (const RuntimeError&) {
        mGameEnded = false;
      }
    }

    if (const Value* v = members.Find("inventoryData")) {
      mPlayerInventory = DeserializeDictionary(TextForm(*v));
    } else {
      mPlayerInventory = Dictionary();
    }

    if (const Value* v = members.Find("trustData")) {
      mNPCTrust = DeserializeDictionary(TextForm(*v));
    } else {
      mNPCTrust = world::StartingTrust();
    }

    if (const Value* v = members.Find("flagsData")) {
      mGameFlags = DeserializeDictionary(TextForm(*v));
    } else {
      mGameFlags = Dictionary();
    }

    if (const Value* v = members.Find("loreData")) {
      mHiddenLore = DeserializeDictionary(TextForm(*v));
    } else {
      mHiddenLore = world::UnfoundLore();
    }

    if (const Value* v = members.Find("roomItemsData")) {
      mRoomItems = DeserializeRoomItems(TextForm(*v));
    } else {
      InitializeRooms();
    }
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

Dictionary GameEngine::ParseJSON(const std::string& objectText) { return ParseJSONAtDepth(objectText, 0); }

Dictionary GameEngine::ParseJSONAtDepth(std::string_view objectText, int depth) {
  try {
    if (depth > kMaxNesting) throw RuntimeError("save text nested too deeply");
    Dictionary result;

    std::string_view body = text::TrimView(objectText);
    if (!body.empty() && body.front() == '{') body.remove_prefix(1);
    if (!body.empty() && body.back() == '}') body.remove_suffix(1);

    for (std::string_view rawPart : SplitMembers(body)) {
      std::string_view part = text::TrimView(rawPart);
      std::size_t colon = part.find(':');
      if (colon == std::string_view::npos || colon == 0) continue;

      std::string_view key = text::TrimView(part.substr(0, colon));
      if (!key.empty() && key.front() == '"' && key.back() == '"') {
        key = key.size() >= 2 ? key.substr(1, key.size() - 2) : std::string_view();
      }

      std::string_view valueText = text::TrimView(part.substr(colon + 1));
      Value value;
      if (IsWordNoCase(valueText, "true")) {
        value = true;
      } else if (IsWordNoCase(valueText, "false")) {
        value = false;
      } else if (!valueText.empty() && valueText.front() == '"' && valueText.back() == '"') {
        std::string_view inner = valueText.size() >= 2 ? valueText.substr(1, valueText.size() - 2) : std::string_view();
        value = text::ReplaceAll(inner, "\\\"", "\"");
      } else if (!valueText.empty() && valueText.front() == '{') {
        value = std::make_shared<Dictionary>(ParseJSONAtDepth(valueText, depth + 1));
      } else if (auto n = ParseInt64(valueText)) {
        value = *n;
      } else {
        value = std::string(valueText);
      }
      result.Set(key, std::move(value));
    }
    return result;
  } catch (const RuntimeError&) {
    return Dictionary();
  }
}

Dictionary GameEngine::DeserializeDictionary(const std::string& entryList) {
  Dictionary result;
  if (entryList.empty()) return result;
  ForEachPiece(entryList, [&](std::string_view piece) {
    std::size_t eq = piece.find('=');
    if (eq == std::string_view::npos || eq == 0) return;
    result.Set(piece.substr(0, eq), ListValue(piece.substr(eq + 1)));
  });
  return result;
}

Dictionary GameEngine::DeserializeRoomItems(const std::string& roomItemList) {
  Dictionary result;
  if (roomItemList.empty()) return result;
  ForEachPiece(roomItemList, [&](std::string_view piece) {
    std::size_t eq = piece.find('=');
    std::size_t colon = piece.find(':');
    if (eq == std::string_view::npos || eq == 0 || colon == std::string_view::npos || colon == 0) return;
    // The writer puts the colon before the "="; a piece with them the other way round names no item.
    if (eq < colon) return;
    std::string_view room = piece.substr(0, colon);
    std::string_view item = piece.substr(colon + 1, eq - colon - 1);
    bool present = IsWordNoCase(piece.substr(eq + 1), "true");

    Value* slot = result.Find(room);
    if (slot == nullptr) {
      result.Set(room, NewDictionary());
      slot = result.Find(room);
    }
    // Only this reader fills the dictionary, so every room's value is a dictionary.
    std::get<DictionaryPtr>(*slot)->Set(item, present);
  });
  return result;
}
