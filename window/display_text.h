#pragma once
// Text as the window shows it. Qt lays out a word too long for its line in time that grows with
// the square of the word's length, so a save file holding one long unbroken word could stall the
// window for minutes; these keep every layout linear.
#include <QString>

namespace display {

// Longest run of characters shown without a place to break the line.
inline constexpr qsizetype kLongestUnbrokenRun = 256;
// More than any label can show at the window's largest size.
inline constexpr qsizetype kMaxLabelCharacters = 10000;

// The text with an invisible break opportunity (a zero-width space) after every
// kLongestUnbrokenRun characters of any run that has none. Text with no such run comes back as
// it was.
QString WithLineBreaks(const QString& text);

// A label's text: cut to kMaxLabelCharacters (ending in an ellipsis), with line breaks as above.
QString ForLabel(const QString& text);

}  // namespace display
