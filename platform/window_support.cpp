#include "platform/window_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include "engine/text.h"

QString LineEnd() { return QString::fromUtf8(text::kLineEnd.data(), qsizetype(text::kLineEnd.size())); }

QFont SystemFont(int size, bool bold) {
  QFont font = QApplication::font();
  if (size > 0) font.setPixelSize(size);
  font.setBold(bold);
  return font;
}

QPixmap StretchPicture(const QPixmap& source, QSize size, qreal devicePixelRatio) {
  const QSize pixels = (QSizeF(size) * devicePixelRatio).toSize();
  // Already what is asked for: drawing it again would give the same pixels, only with an alpha
  // channel an opaque picture does not need, which makes every later paint a blend.
  if (source.size() == pixels && source.devicePixelRatio() == devicePixelRatio) return source;
  QPixmap result(pixels);
  result.setDevicePixelRatio(devicePixelRatio);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // The target is in layout units, the source rectangle in the source's own pixels. At a
  // fractional ratio the pixels are rounded, so the target covers all of them rather than the size.
  painter.drawPixmap(QRectF(QPointF(0.0, 0.0), QSizeF(pixels) / devicePixelRatio), source,
                     QRectF(0.0, 0.0, double(source.width()), double(source.height())));
  return result;
}

QPoint CentredOrigin(qint64 screenWidth, qint64 screenHeight, qint64 windowWidth, qint64 windowHeight) {
  const qint64 left = (screenWidth - windowWidth) / 2;
  const qint64 top = (screenHeight - windowHeight) / 2;
  return QPoint(int(left), int(top));
}

void PlaceOnMainScreen(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QPoint origin = CentredOrigin(area.width(), area.height(), window->width(), window->height());
  window->move(area.topLeft() + origin);
}

void ShowAsOwnWindow(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}
