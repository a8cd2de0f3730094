/*
 * UTF-8 text helpers for player text: trimming ASCII white space and Unicode blanks, case mapping
 * through utf8proc's simple mappings, and plain replacing, splitting and joining. Trimming and
 * case mapping walk the bytes and handle bytes below 0x80 directly. They decode a code point with
 * utf8proc only for other bytes, and keep bytes that do not decode rather than failing. The
 * no-case comparisons run both sides through Lower before comparing, so each call builds two new
 * strings.
 */
#include "engine/text.h"

#include <utf8proc.h>

namespace text {
namespace {

bool IsAsciiSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Length in bytes of a Unicode blank (no-break space, the general-punctuation spaces,
// ideographic space...) starting at `s`, or 0.
std::size_t UnicodeBlankAt(std::string_view s) {
  utf8proc_int32_t cp = 0;
  auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data()),
                            static_cast<utf8proc_ssize_t>(s.size()), &cp);
  // A negative count is a decoding error, and a count of 1 is an ASCII byte, which IsAsciiSpace
  // handles. Only characters of two or more bytes count here.
  if (n <= 1) return 0;
  auto cat = utf8proc_category(cp);
  // Space, line and paragraph separators, plus U+0085, whose category is not one of these.
  // No-break space U+00A0 is C2 A0: two bytes, category Zs, so 2 is returned.
  bool blank = cat == UTF8PROC_CATEGORY_ZS || cat == UTF8PROC_CATEGORY_ZL || cat == UTF8PROC_CATEGORY_ZP || cp == 0x85;
  return blank ? static_cast<std::size_t>(n) : 0;
}

// Length of a Unicode blank ending at `end` (exclusive), or 0.
std::size_t UnicodeBlankBefore(std::string_view s, std::size_t end) {
  // Steps back 2, 3, then 4 bytes and skips continuation bytes (10xxxxxx). For ideographic space
  // E3 80 80, length 2 starts at 80 and is skipped; length 3 starts at E3 and decodes to a 3-byte
  // blank.
  for (std::size_t len = 2; len <= 4 && len <= end; ++len) {
    std::size_t start = end - len;
    if ((static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) continue;
    // The first lead byte found decides. Its character must end exactly at `end`, so a blank is
    // never taken from a longer or shorter sequence.
    return UnicodeBlankAt(s.substr(start, len)) == len ? len : 0;
  }
  return 0;
}

}  // namespace

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

// Each loop alternates the ASCII and Unicode checks until neither matches. The trailing loop works
// only on the text after `begin`, so the two ends never cross: an all-blank input gives an empty
// view.
std::string_view TrimView(std::string_view s) {
  std::size_t begin = 0, end = s.size();
  for (;;) {
    if (begin < end && IsAsciiSpace(static_cast<unsigned char>(s[begin]))) {
      ++begin;
      continue;
    }
    if (begin < end && static_cast<unsigned char>(s[begin]) >= 0x80) {
      // The slice ends at `end`, so decoding never reads past the part still kept.
      if (auto n = UnicodeBlankAt(s.substr(begin, end - begin))) {
        begin += n;
        continue;
      }
    }
    break;
  }
  for (;;) {
    if (end > begin && IsAsciiSpace(static_cast<unsigned char>(s[end - 1]))) {
      --end;
      continue;
    }
    if (end > begin && static_cast<unsigned char>(s[end - 1]) >= 0x80) {
      std::string_view rest = s.substr(begin, end - begin);
      if (auto n = UnicodeBlankBefore(rest, rest.size())) {
        end -= n;
        continue;
      }
    }
    break;
  }
  return s.substr(begin, end - begin);
}

namespace {

// ASCII letters shift by 32 ('a' 97 becomes 'A' 65). Other characters are decoded, mapped and
// re-encoded, and their encoded length may change, so the output size can differ from the input.
std::string MapCase(std::string_view s, bool upper) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (upper)
        out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : static_cast<char>(c));
      else
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c));
      ++i;
      continue;
    }
    utf8proc_int32_t cp = 0;
    auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(s.data() + i),
                              static_cast<utf8proc_ssize_t>(s.size() - i), &cp);
    if (n <= 0) {  // not valid UTF-8: keep the byte as it is
      out.push_back(s[i]);
      ++i;
      continue;
    }
    utf8proc_uint8_t buf[4];
    // Four bytes hold any UTF-8 encoding; `written` is the count actually used.
    auto written = utf8proc_encode_char(upper ? utf8proc_toupper(cp) : utf8proc_tolower(cp), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(written));
    i += static_cast<std::size_t>(n);
  }
  return out;
}

}  // namespace

std::string Lower(std::string_view s) { return MapCase(s, false); }
std::string Upper(std::string_view s) { return MapCase(s, true); }

// For "élan", é is C3 A9, so len is 2 and the result is "Élan".
std::string UpperFirst(std::string_view s) {
  if (s.empty()) return {};
  std::size_t len = 1;
  while (len < s.size() && (static_cast<unsigned char>(s[len]) & 0xC0) == 0x80) ++len;
  return Upper(s.substr(0, len)) + std::string(s.substr(len));
}

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty `from` would match at `pos` again and again without advancing.
  if (from.empty()) return std::string(s);
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  for (;;) {
    std::size_t hit = s.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(to);
    // Scanning resumes after the match, so inserted text is never rescanned: ("aaa", "aa", "b")
    // gives "ba".
    pos = hit + from.size();
  }
  out.append(s.substr(pos));
  return out;
}

// There is always one more piece than there are matches. "a,,b" on "," gives "a", "", "b", and an
// empty input gives one empty piece.
std::vector<std::string> Split(std::string_view s, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.emplace_back(s);
    return pieces;
  }
  std::size_t pos = 0;
  for (;;) {
    std::size_t hit = s.find(separator, pos);
    if (hit == std::string_view::npos) break;
    pieces.emplace_back(s.substr(pos, hit - pos));
    pos = hit + separator.size();
  }
  pieces.emplace_back(s.substr(pos));
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // The separator goes only between pieces, so an empty list joins to "".
    if (i) out.append(separator);
    out.append(pieces[i]);
  }
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return Lower(a) == Lower(b); }

bool ContainsNoCase(std::string_view haystack, std::string_view needle) {
  return Lower(haystack).find(Lower(needle)) != std::string::npos;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) { return Lower(s).starts_with(Lower(prefix)); }

}  // namespace text
