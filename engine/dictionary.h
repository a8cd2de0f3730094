#pragma once
// The engine's dictionary: text keys kept exactly as written (case-sensitive), iterated in
// insertion order (replacing a key keeps its place), values Boolean, 64-bit integer, text or
// a nested dictionary. Every list the game shows and every save text follow this one order.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

class Dictionary;
using DictionaryPtr = std::shared_ptr<Dictionary>;
using Value = std::variant<bool, std::int64_t, std::string, DictionaryPtr>;

// The runtime error of the save text's writer and reader: caught where they catch, nowhere else.
class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Dictionary {
 public:
  using Entry = std::pair<std::string, Value>;

  bool HasKey(std::string_view key) const { return mIndex.find(std::string(key)) != mIndex.end(); }
  // Null when the key is absent.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // Creates the entry at the end, or replaces its value in place.
  void Set(std::string_view key, Value value);
  void Remove(std::string_view key);
  void Clear();

  std::size_t Count() const { return mEntries.size(); }
  bool Empty() const { return mEntries.empty(); }
  auto begin() const { return mEntries.begin(); }
  auto end() const { return mEntries.end(); }

 private:
  std::vector<Entry> mEntries;
  std::unordered_map<std::string, std::size_t> mIndex;
};

inline DictionaryPtr NewDictionary() { return std::make_shared<Dictionary>(); }

// Readings of a value. A nested dictionary has no text form and no Boolean reading:
// asking for either is a runtime error.
std::string TextForm(const Value& v);         // "True"/"False", decimal digits, the text itself
bool BooleanReading(const Value& v);          // Boolean itself; text "True" in any case; integer non-zero
std::int64_t IntegerReading(const Value& v);  // integer itself; True 1, False 0; text by ParseInt64, else 0
// An optional "-" then one or more ASCII digits within the 64-bit range; anything else fails.
std::optional<std::int64_t> ParseInt64(std::string_view s);

// Whether an entry counts as set (held, present, found): it exists and reads as true.
// A missing entry, or a nested dictionary, reads as not set; this is the one place that decides.
inline bool IsTrue(const Value* v) { return v && !std::holds_alternative<DictionaryPtr>(*v) && BooleanReading(*v); }
