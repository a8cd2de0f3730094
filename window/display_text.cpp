#include "window/display_text.h"

#include <limits>

namespace display {

namespace {

constexpr char16_t kZeroWidthSpace = 0x200B;
constexpr char16_t kEllipsis = 0x2026;
constexpr char16_t kFirstCostly = 0x2000;

// Where a line may already break: blanks and line ends (a no-break space is no break).
bool BreaksHere(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == kZeroWidthSpace || u == 0x2028 || u == 0x2029;
}

bool IsCostly(QChar c) {
  if (c.isMark()) return true;  // accents stack on one letter, and each is placed against the rest
  return c.unicode() >= kFirstCostly && c.unicode() != kZeroWidthSpace && !c.isLowSurrogate();
}

// The text cut to at most `maxUnits` UTF-16 units and `maxCostly` costly characters, the ellipsis
// that marks the cut included; never between the halves of a surrogate pair.
QString Cut(const QString& text, qsizetype maxUnits, qsizetype maxCostly) {
  qsizetype costly = 0;
  for (QChar c : text) costly += IsCostly(c) ? 1 : 0;
  if (text.size() <= maxUnits && costly <= maxCostly) return text;

  qsizetype end = 0;
  costly = 0;
  while (end < text.size() && end < maxUnits - 1) {
    const QChar c = text.at(end);
    if (IsCostly(c) && ++costly > maxCostly - 1) break;
    const qsizetype width = c.isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
    if (end + width > maxUnits - 1) break;
    end += width;
  }
  return text.left(end) + QChar(kEllipsis);
}

}  // namespace

QString WithLineBreaks(const QString& text) {
  // Most texts have no long run: check before building a copy.
  qsizetype run = 0;
  bool needed = false;
  for (QChar c : text) {
    run = BreaksHere(c) ? 0 : run + 1;
    if (run > kLongestUnbrokenRun) {
      needed = true;
      break;
    }
  }
  if (!needed) return text;

  QString out;
  out.reserve(text.size() + text.size() / kLongestUnbrokenRun + 1);
  run = 0;
  for (QChar c : text) {
    // Never between the two halves of a surrogate pair.
    if (run >= kLongestUnbrokenRun && !c.isLowSurrogate() && !BreaksHere(c)) {
      out += QChar(kZeroWidthSpace);
      run = 0;
    }
    out += c;
    run = BreaksHere(c) ? 0 : run + 1;
  }
  return out;
}

QString ForOutput(const QString& text) {
  return WithLineBreaks(Cut(text, std::numeric_limits<qsizetype>::max(), kMaxCostlyCharacters));
}

QString ForLabel(const QString& text) { return WithLineBreaks(Cut(text, kMaxLabelCharacters, kMaxCostlyCharacters)); }

}  // namespace display
