// The pictures on a screen of device pixel ratio 2. Qt reads the scale factor once, when the
// application object is made, so these tests run in a process of their own.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QResource>
#include <QSvgRenderer>
#include <QtGlobal>

#include "about/winAbout.h"
#include "app/App.h"
#include "app/startup.h"
#include "app/winSplash.h"

namespace {

// The drawing rendered with the given number of pixels: what a sharp picture looks like.
QImage Rendered(const QString& drawing, QSize pixels) {
  QSvgRenderer renderer(QStringLiteral(VANTRELLE_RESOURCES_DIR "/") + drawing);
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return image;
}

// The mean difference of two pictures of one size, over all channels, on the 0 to 255 scale.
double MeanDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  double sum = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) {
      sum += qAbs(qRed(p[col]) - qRed(q[col])) + qAbs(qGreen(p[col]) - qGreen(q[col])) +
             qAbs(qBlue(p[col]) - qBlue(q[col])) + qAbs(qAlpha(p[col]) - qAlpha(q[col]));
    }
  }
  return sum / (4.0 * x.width() * x.height());
}

}  // namespace

TEST(HighDensityTest, TheSplashAndTheDonatePictureAreDrawnWithTwiceThePixels) {
  ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
  const struct {
    QPixmap shown;
    QString drawing;
    QSize layout;
  } cases[] = {
      {winSplash::Instance()->imgSplashGraphic()->pixmap(), "KestrovaSpaceShip.svg", {800, 533}},
      {winAbout::Instance()->imgDonate()->pixmap(), "DonatePayPal.svg", {190, 105}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drawing.toStdString());
    // Still the viewer's size on screen, but with a pixel for every pixel of the screen.
    EXPECT_EQ(c.shown.deviceIndependentSize(), QSizeF(c.layout));
    EXPECT_EQ(c.shown.devicePixelRatio(), 2.0);
    ASSERT_EQ(c.shown.size(), c.layout * 2);
    // And those pixels are the drawing's own (a difference of 0), not the layout-size picture
    // blown up, which differs from the drawing by about 0.9 (the scene) and 2.4 (the button).
    EXPECT_LT(MeanDifference(c.shown.toImage(), Rendered(c.drawing, c.layout * 2)), 0.1);
  }
  // Shown as it lies in the program, as at ratio 1: neither copied when loaded nor redrawn.
  EXPECT_EQ(cases[0].shown.toImage().constBits(), QResource(":/pictures/KestrovaSpaceShip@2x").data() + 16);
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_SCALE_FACTOR", "2");
  auto app = EarlyStartUp(argv[0]);
  return RUN_ALL_TESTS();
}
