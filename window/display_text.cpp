#include "window/display_text.h"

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

// Tells, character by character, which characters cost the layout many times what a letter does:
// from U+2000 on (symbols, emoji, scripts drawn from other fonts), combining accents (they stack on
// one letter, and each is placed against the rest), tabs and other control characters (each laid
// out as a stretch of its own), right-to-left letters, and each change from one script to another
// (each starts a new run to shape). The game's own texts hold a handful.
class CostlyCounter {
 public:
  bool IsCostly(QChar c) {
    const char16_t u = c.unicode();
    if (u == '\n' || u == '\r' || u == kZeroWidthSpace || c.isLowSurrogate()) return false;
    if (u >= kFirstCostly || c.isMark() || c.category() == QChar::Other_Control) return true;
    const QChar::Direction direction = c.direction();
    if (direction == QChar::DirR || direction == QChar::DirAL) return true;
    const QChar::Script script = c.script();
    if (script == QChar::Script_Common || script == QChar::Script_Inherited) return false;
    const bool changed = mScript != QChar::Script_Unknown && script != mScript;
    mScript = script;
    return changed;
  }

 private:
  QChar::Script mScript = QChar::Script_Unknown;
};

// Where Qt starts a new block of the output or a new line of a label: line feeds, carriage returns,
// line and paragraph separators, and the frame marks that the output turns into blocks. Form feeds,
// vertical tabs and next-line characters start neither.
bool EndsLine(QChar c) {
  const char16_t u = c.unicode();
  return u == '\n' || u == '\r' || u == 0x2028 || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
}

// Units of the character at `at`: a surrogate pair, and a carriage return before a line feed (one
// line end), go together.
qsizetype WidthAt(const QString& text, qsizetype at) {
  const QChar c = text.at(at);
  if (at + 1 >= text.size()) return 1;
  if (c.isHighSurrogate() || (c == '\r' && text.at(at + 1) == '\n')) return 2;
  return 1;
}

struct Budget {
  qsizetype units;
  qsizetype costly = kMaxCostlyCharacters;
  qsizetype lines = kMaxLines;
};

// The text cut to the budget, the ellipsis that marks the cut included: at most `units` UTF-16
// units, `costly` costly characters and `lines` lines (the ellipsis ends the last). Never between
// the halves of a surrogate pair or of a carriage return and line feed.
QString Cut(const QString& text, const Budget& budget) {
  qsizetype costly = 0, lineEnds = 0;
  CostlyCounter counter;
  for (qsizetype i = 0; i < text.size(); i += WidthAt(text, i)) {
    costly += counter.IsCostly(text.at(i)) ? 1 : 0;
    lineEnds += EndsLine(text.at(i)) ? 1 : 0;
  }
  if (text.size() <= budget.units && costly <= budget.costly && lineEnds < budget.lines) return text;

  qsizetype end = 0;
  costly = 0;
  lineEnds = 0;
  counter = CostlyCounter();
  while (end < text.size() && end < budget.units - 1) {
    const QChar c = text.at(end);
    if (counter.IsCostly(c) && ++costly > budget.costly - 1) break;
    if (EndsLine(c) && ++lineEnds > budget.lines - 1) break;
    const qsizetype width = WidthAt(text, end);
    if (end + width > budget.units - 1) break;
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

QString ForOutput(const QString& text) { return WithLineBreaks(Cut(text, {.units = kMaxBlockCharacters})); }

QString ForLabel(const QString& text) { return WithLineBreaks(Cut(text, {.units = kMaxLabelCharacters})); }

}  // namespace display
