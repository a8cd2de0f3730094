#include "display_text.h"

namespace display {

namespace {

constexpr char16_t kZeroWidthSpace = 0x200B;

// Where a line may already break: blanks and line ends (a no-break space is no break).
bool BreaksHere(QChar c) {
  const char16_t u = c.unicode();
  return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == kZeroWidthSpace || u == 0x2028 || u == 0x2029;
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

QString ForLabel(const QString& text) {
  if (text.size() <= kMaxLabelCharacters) return WithLineBreaks(text);
  qsizetype cut = kMaxLabelCharacters - 1;
  if (text.at(cut).isLowSurrogate()) --cut;
  return WithLineBreaks(text.left(cut) + QChar(0x2026));
}

}  // namespace display
