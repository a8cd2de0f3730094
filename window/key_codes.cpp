/*
 * Turns a Qt key event into the one-character code the window's handlers compare: the named keys
 * get the small codes from key_codes.h, and any other key gets the first character it types.
 */
#include "window/key_codes.h"

#include <QKeyEvent>

namespace keys {

QChar CodeOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return: return QChar(kReturn);
    case Qt::Key_Enter: return QChar(kEnter);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QChar(kTab);  // Shift+Tab arrives in either form
    case Qt::Key_Left: return QChar(kLeft);
    case Qt::Key_Right: return QChar(kRight);
    case Qt::Key_Up: return QChar(kUp);
    case Qt::Key_Down: return QChar(kDown);
    case Qt::Key_PageUp: return QChar(kPageUp);
    case Qt::Key_PageDown: return QChar(kPageDown);
    case Qt::Key_Home: return QChar(kHome);
    case Qt::Key_End: return QChar(kEnd);
    default: break;
  }
  const QString typed = event.text();
  // A key that types no text gives the null character, which equals none of the codes, so every
  // handler's key test fails and the key is not consumed.
  return typed.isEmpty() ? QChar() : typed.at(0);
}

}  // namespace keys
