#pragma once
// Text services shared by the engine: player text is UTF-8 throughout.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// The line end that joins every multi-line reply.
inline constexpr std::string_view kLineEnd = "\n";

// White space at both ends removed (ASCII white space and the Unicode blanks a keyboard can type).
std::string Trim(std::string_view s);
// The same, as a view into `s` (no copy).
std::string_view TrimView(std::string_view s);

// Unicode simple lowercase mapping; bytes that are not valid UTF-8 pass through unchanged.
std::string Lower(std::string_view s);

// Unicode simple uppercase mapping, likewise.
std::string Upper(std::string_view s);

// The first character upper-cased as Upper does, the rest unchanged. The first character is the
// first byte with the continuation bytes after it; bytes that are not valid UTF-8 pass through.
std::string UpperFirst(std::string_view s);

// Every occurrence of `from` replaced by `to` (an empty `from` changes nothing).
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// Splits at every occurrence of the separator; two separators in a row give an empty piece.
std::vector<std::string> Split(std::string_view s, std::string_view separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Comparisons that ignore letter case.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool ContainsNoCase(std::string_view haystack, std::string_view needle);
bool StartsWithNoCase(std::string_view s, std::string_view prefix);

// Whole-word match against a short list (words are compared exactly, as already lowercased).
inline bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  for (auto w : words) {
    if (word == w) return true;
  }
  return false;
}

}  // namespace text
