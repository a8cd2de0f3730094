#pragma once
// Small pieces every auxiliary window shares.
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QSize>

class QWidget;

// The platform line end that joins the lines of every multi-line text.
QString LineEnd();

// The platform's system font at a size in layout units (logical pixels, as the windows' positions
// are), so text keeps its proportions to the controls on every platform; 0 keeps the default size.
QFont SystemFont(int size, bool bold = false);
// A new picture of the given size in layout units with the whole source drawn into it, each axis
// stretched on its own. It has the pixels of a screen of the given device pixel ratio (size times
// the ratio) and says so, so it is drawn sharp there. The source is left as it was.
QPixmap StretchPicture(const QPixmap& source, QSize size, qreal devicePixelRatio);
// Where a window of the given size sits centred on a screen of the given size. Signed 64-bit
// integer division, truncating toward zero, so a window larger than the screen gets a negative
// or zero origin.
QPoint CentredOrigin(qint64 screenWidth, qint64 screenHeight, qint64 windowWidth, qint64 windowHeight);
// Centres the window on the main screen's usable area (the placement of the auxiliary windows).
void PlaceOnMainScreen(QWidget* window);
// Shows the window as one of its own and brings it to the front.
void ShowAsOwnWindow(QWidget* window);
