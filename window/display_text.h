#pragma once
// Text as the window shows it. Qt lays out a word too long for its line in time that grows with
// the square of the word's length, and decodes a colour emoji's picture each time it measures
// one, so a save file holding one long word or thousands of emoji could stall the window for
// minutes; a save of nothing but line ends made every command add a quarter of a million blocks.
// These keep what one block or label costs to lay out and to hold bounded.
#include <QString>

namespace display {

// Longest run of characters shown without a place to break the line.
inline constexpr qsizetype kLongestUnbrokenRun = 256;
// Characters from U+2000 on (symbols, emoji, scripts drawn from other fonts), combining accents,
// tabs and other control characters, right-to-left letters and changes of script cost the layout
// many times what a letter does; a block or label shows this many of them at most. The game's own
// texts hold a handful.
inline constexpr qsizetype kMaxCostlyCharacters = 512;
// More than any label can show at the window's largest size.
inline constexpr qsizetype kMaxLabelCharacters = 10000;
// The output keeps every block for the rest of the game, so a save naming a room of a quarter of a
// million letters grew the window by a megabyte a command. The game's longest replies hold a few
// thousand characters.
inline constexpr qsizetype kMaxBlockCharacters = 20000;
// Each line end is a block of the output or a line of a label, which costs memory and layout time
// however short its line; a block or label shows this many lines at most. The game's longest texts
// (the introduction with its room, the status) hold a few dozen.
inline constexpr qsizetype kMaxLines = 200;

// The text with an invisible break opportunity (a zero-width space) after every
// kLongestUnbrokenRun characters of any run that has none. Text with no such run comes back as
// it was.
QString WithLineBreaks(const QString& text);

// A block of the output: cut to kMaxBlockCharacters characters, kMaxCostlyCharacters costly
// characters and kMaxLines lines (ending in an ellipsis), with line breaks as above.
QString ForOutput(const QString& text);

// A label's text: cut as a block is, and to kMaxLabelCharacters.
QString ForLabel(const QString& text);

}  // namespace display
