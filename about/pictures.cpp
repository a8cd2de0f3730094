#include "about/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

namespace {

// Our own picture format: "VPIX", then width, height and QImage format as little-endian 32-bit
// numbers, then the rows of 4-byte pixels. Kept uncompressed in the resources, it is shown
// straight from the program's memory: no decoding and no copy before the window is on screen.
QPixmap PixelsPicture(const QString& path, qreal ratio) {
  const QResource resource(path);
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return QPixmap();
  const uchar* data = resource.data();
  const qint64 size = resource.size();
  if (size < 16 || QByteArray::fromRawData(reinterpret_cast<const char*>(data), 4) != "VPIX") return QPixmap();
  const auto width = qFromLittleEndian<quint32>(data + 4);
  const auto height = qFromLittleEndian<quint32>(data + 8);
  const auto format = static_cast<QImage::Format>(qFromLittleEndian<quint32>(data + 12));
  if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) || width == 0 || height == 0 ||
      width > 16384 || height > 16384 || size - 16 != qint64{width} * height * 4) {
    return QPixmap();
  }
  const uchar* pixels = data + 16;
  QImage image(pixels, static_cast<int>(width), static_cast<int>(height), qsizetype{width} * 4, format);
  // Rows must be 4-byte aligned to be used in place; otherwise work on a copy.
  if (reinterpret_cast<quintptr>(pixels) % 4 != 0) image = image.copy();
  // Set on the image, not on the pixmap: the pixmap would copy its pixels to change it.
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(image));
}

// Any other picture (a PNG, say) is decoded. Without a file suffix Qt finds the format by asking
// every image plugin to look at the data, which loads them all: know PNG by its signature.
QPixmap LoadFile(const QString& path, qreal ratio) {
  if (QPixmap pixels = PixelsPicture(path, ratio); !pixels.isNull()) return pixels;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QPixmap();
  const bool png = file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
  QImageReader reader(&file, png ? QByteArray("png") : QByteArray());
  reader.setAutoDetectImageFormat(!png);
  QImage image = reader.read();
  image.setDevicePixelRatio(ratio);
  return QPixmap::fromImage(std::move(image));
}

// Qt's naming for pictures drawn for high-density screens: "name@2x" has twice the pixels of "name"
// on each axis. Any screen denser than 1 gets it where it exists (as Qt picks its icons), and the
// windows scale it to their own density; 2 is the only one the resources are rendered for.
QPixmap LoadPicture(const QString& path, qreal devicePixelRatio) {
  if (devicePixelRatio > 1.0) {
    if (QPixmap dense = LoadFile(path + QStringLiteral("@2x"), 2.0); !dense.isNull()) return dense;
  }
  return LoadFile(path, 1.0);
}

}  // namespace

const QPixmap* CachedPicture::Get(qreal devicePixelRatio) {
  if (!mPicture) {
    ++mLoadAttempts;
    QPixmap loaded = LoadPicture(mPath, devicePixelRatio);
    if (!loaded.isNull()) mPicture = std::make_unique<const QPixmap>(std::move(loaded));
  }
  return mPicture.get();
}

// Resources are named without a file suffix; the image format is read from the data. They are an
// object file of their own in this library: naming its registration keeps the linker from leaving
// it out of the program (registering again is harmless).
static QString PicturePath(const QString& name) {
  Q_INIT_RESOURCE(vantrelle_pictures);
  return QStringLiteral(":/pictures/") + name;
}

// The slots are never destroyed: a picture must not be torn down after the application object.
// Loaded for the densest screen, so the picture stays sharp on whichever screen it is shown.
const QPixmap* KestrovaSpaceShip() {
  static auto* slot = new CachedPicture(PicturePath(QStringLiteral("KestrovaSpaceShip")));
  return slot->Get(qGuiApp->devicePixelRatio());
}

const QPixmap* DonatePayPal() {
  static auto* slot = new CachedPicture(PicturePath(QStringLiteral("DonatePayPal")));
  return slot->Get(qGuiApp->devicePixelRatio());
}
