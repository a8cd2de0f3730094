// Build tool: renders an SVG drawing to a picture of the given pixel size.
//   render_svg <in.svg> <out.png|out.pixels> <width> <height>
// ".pixels" is the program's own picture format (see about/pictures.cpp): a 16-byte header and the
// pixel rows as they lie in memory, so the program shows it without decoding or copying it.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

bool IsOpaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) != 255) return false;
    }
  }
  return true;
}

bool SavePixels(const QImage& image, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  char header[16] = {'V', 'P', 'I', 'X'};
  qToLittleEndian<quint32>(static_cast<quint32>(image.width()), header + 4);
  qToLittleEndian<quint32>(static_cast<quint32>(image.height()), header + 8);
  qToLittleEndian<quint32>(static_cast<quint32>(image.format()), header + 12);
  const qint64 rowBytes = static_cast<qint64>(image.width()) * 4;
  bool ok = file.write(header, sizeof header) == sizeof header;
  for (int y = 0; ok && y < image.height(); ++y) {
    ok = file.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
  }
  return ok && file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: render_svg <in.svg> <out.png> <width> <height>\n");
    return 2;
  }
  // Text in the drawings needs fonts, and fonts need a GUI application; no display is required.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);

  QSvgRenderer renderer{QString::fromLocal8Bit(argv[1])};
  if (!renderer.isValid()) {
    std::fprintf(stderr, "render_svg: cannot read %s\n", argv[1]);
    return 1;
  }
  QImage image(QString::fromLocal8Bit(argv[3]).toInt(), QString::fromLocal8Bit(argv[4]).toInt(),
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  painter.end();
  // A drawing without a see-through pixel is stored without alpha: the program then decodes a
  // quarter less, skips the conversion to premultiplied alpha, and paints it by plain copy.
  if (IsOpaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
  const QString out = QString::fromLocal8Bit(argv[2]);
  if (!(out.endsWith(".pixels") ? SavePixels(image, out) : image.save(out, "PNG"))) {
    std::fprintf(stderr, "render_svg: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
