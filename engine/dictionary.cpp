/*
 * Implements Dictionary as a vector of key and value entries in insertion order, plus a hash index
 * from each key to its position in that vector. It also provides the free functions that read a
 * Value as text, as a Boolean or as an integer. Every mutation keeps each index position equal to
 * the entry's actual place in the vector.
 */
#include "engine/dictionary.h"

#include <charconv>

#include "engine/text.h"

const Value* Dictionary::Find(std::string_view key) const {
  // The returned pointer points into mEntries, so a later Set that appends, or any Remove, can
  // invalidate it.
  auto it = mIndex.find(std::string(key));
  return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
}

Value* Dictionary::Find(std::string_view key) {
  auto it = mIndex.find(std::string(key));
  return it == mIndex.end() ? nullptr : &mEntries[it->second].second;
}

void Dictionary::Set(std::string_view key, Value value) {
  // The new entry's position, mEntries.size(), is recorded before the entry is appended. For an
  // existing key only the value is replaced, so the entry keeps its place.
  auto [it, inserted] = mIndex.try_emplace(std::string(key), mEntries.size());
  if (inserted) {
    mEntries.emplace_back(std::string(key), std::move(value));
  } else {
    mEntries[it->second].second = std::move(value);
  }
}

void Dictionary::Remove(std::string_view key) {
  auto it = mIndex.find(std::string(key));
  if (it == mIndex.end()) return;
  std::size_t pos = it->second;
  mIndex.erase(it);
  mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(pos));
  // Erasing shifts every later entry down by one, so each of them is renumbered. Removing position
  // 1 of 4, for example, rewrites the positions of the two entries now at 1 and 2.
  for (std::size_t i = pos; i < mEntries.size(); ++i) mIndex[mEntries[i].first] = i;
}

void Dictionary::Clear() {
  mEntries.clear();
  mIndex.clear();
}

std::optional<std::int64_t> ParseInt64(std::string_view s) {
  // An empty string and a lone "-" fail at once. from_chars then rejects values outside the 64-bit
  // range, such as "9223372036854775808".
  std::size_t digits = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (digits == s.size()) return std::nullopt;
  for (std::size_t i = digits; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return std::nullopt;
  }
  std::int64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::string TextForm(const Value& v) {
  if (auto b = std::get_if<bool>(&v)) return *b ? "True" : "False";
  if (auto i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
  if (auto s = std::get_if<std::string>(&v)) return *s;
  throw RuntimeError("a dictionary has no text form");
}

bool BooleanReading(const Value& v) {
  if (auto b = std::get_if<bool>(&v)) return *b;
  if (auto i = std::get_if<std::int64_t>(&v)) return *i != 0;
  if (auto s = std::get_if<std::string>(&v)) return text::EqualsNoCase(*s, "true");
  throw RuntimeError("a dictionary has no Boolean reading");
}

std::int64_t IntegerReading(const Value& v) {
  if (auto i = std::get_if<std::int64_t>(&v)) return *i;
  if (auto b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  if (auto s = std::get_if<std::string>(&v)) return ParseInt64(*s).value_or(0);
  // A nested dictionary reads as 0 here instead of throwing, unlike the text and Boolean readings.
  return 0;
}
