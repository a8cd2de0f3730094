#include "pictures.h"

#include <QFile>
#include <QImageReader>

namespace {

// Without a file suffix Qt finds the format by asking every image plugin to look at the data,
// which loads them all (and the SVG and JPEG libraries behind them) during start-up. Our
// pictures are PNG, which Qt reads itself: know it by its signature, and leave anything else to
// the plugins.
QPixmap LoadPicture(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QPixmap();
  const bool png = file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
  QImageReader reader(&file, png ? QByteArray("png") : QByteArray());
  reader.setAutoDetectImageFormat(!png);
  return QPixmap::fromImage(reader.read());
}

}  // namespace

const QPixmap* CachedPicture::Get() {
  if (!picture_) {
    ++loadAttempts_;
    QPixmap loaded = LoadPicture(path_);
    if (!loaded.isNull()) picture_ = std::make_unique<const QPixmap>(std::move(loaded));
  }
  return picture_.get();
}

// Resources are named without a file suffix; the image format is read from the data.
// The slots are never destroyed: a picture must not be torn down after the application object.
const QPixmap* KestrovaSpaceShip() {
  static auto* slot = new CachedPicture(QStringLiteral(":/pictures/KestrovaSpaceShip"));
  return slot->Get();
}

const QPixmap* DonatePayPal() {
  static auto* slot = new CachedPicture(QStringLiteral(":/pictures/DonatePayPal"));
  return slot->Get();
}
