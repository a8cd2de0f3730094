#pragma once
// Qt reports keys as key codes; the window's handlers read them as one-character codes.
#include <QChar>

class QKeyEvent;

namespace keys {

inline constexpr char16_t kHome = 1;
inline constexpr char16_t kEnter = 3;  // the keypad's Enter, which is not Return
inline constexpr char16_t kEnd = 4;
inline constexpr char16_t kTab = 9;
inline constexpr char16_t kPageUp = 11;
inline constexpr char16_t kPageDown = 12;
inline constexpr char16_t kReturn = 13;
inline constexpr char16_t kLeft = 28;
inline constexpr char16_t kRight = 29;
inline constexpr char16_t kUp = 30;
inline constexpr char16_t kDown = 31;

// The key's one-character code: the codes above for the keys they name, otherwise the first
// character the key types, or the null character for a key that types nothing.
QChar CodeOf(const QKeyEvent& event);

}  // namespace keys
