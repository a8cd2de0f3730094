#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "about/pictures.h"
#include "platform/window_support.h"

TEST(PicturesTest, BothPicturesLoadFromTheResourcesOnceAndAreShared) {
  const QPixmap* ship = KestrovaSpaceShip();
  ASSERT_NE(ship, nullptr);
  EXPECT_FALSE(ship->isNull());
  EXPECT_EQ(KestrovaSpaceShip(), ship);

  const QPixmap* donate = DonatePayPal();
  ASSERT_NE(donate, nullptr);
  EXPECT_FALSE(donate->isNull());
  EXPECT_EQ(DonatePayPal(), donate);
  EXPECT_NE(static_cast<const void*>(donate), static_cast<const void*>(ship));

  // Drawn at the sizes the windows show them, with real content: an opaque scene and a button
  // with see-through corners.
  EXPECT_EQ(ship->size(), QSize(800, 533));
  EXPECT_EQ(donate->size(), QSize(190, 105));
  const QImage scene = ship->toImage();
  EXPECT_FALSE(scene.hasAlphaChannel());
  EXPECT_NE(scene.pixel(10, 10), scene.pixel(700, 450));  // space above, the planet below
  const QImage button = donate->toImage();
  EXPECT_EQ(qAlpha(button.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(button.pixel(95, 30)), 255);
}

TEST(PicturesTest, AMissingPictureIsTriedAgainOnEveryRequestUntilItLoads) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("Later");
  CachedPicture slot(path);

  EXPECT_EQ(slot.Get(1.0), nullptr);
  EXPECT_EQ(slot.Get(1.0), nullptr);
  EXPECT_EQ(slot.LoadAttempts(), 2);

  QImage image(12, 7, QImage::Format_RGB32);
  image.fill(QColor(0x20, 0x40, 0x80));
  ASSERT_TRUE(image.save(path, "PNG"));

  const QPixmap* loaded = slot.Get(1.0);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->size(), QSize(12, 7));
  EXPECT_EQ(slot.Get(1.0), loaded);
  EXPECT_EQ(slot.LoadAttempts(), 3);

  // Once loaded, the slot keeps its picture even when the file goes away.
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_EQ(slot.Get(1.0), loaded);
}

TEST(PicturesTest, ADenserScreenGetsTheTwiceAsLargePictureWhereThereIsOne) {
  const struct {
    bool plain, dense;
    qreal ratio;
    QSize pixels;  // empty: no picture
    qreal pictureRatio;
  } cases[] = {
      {true, true, 1.0, {12, 7}, 1.0},  {true, true, 2.0, {24, 14}, 2.0}, {true, true, 1.5, {24, 14}, 2.0},
      {true, false, 2.0, {12, 7}, 1.0},  // no "@2x": the plain one, which the window then scales
      {false, true, 1.0, {}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.plain << c.dense << " at " << c.ratio);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    if (c.plain) {
      ASSERT_TRUE(image.save(dir.filePath("Picture"), "PNG"));
    }
    if (c.dense) {
      ASSERT_TRUE(image.scaled(24, 14).save(dir.filePath("Picture@2x"), "PNG"));
    }

    CachedPicture slot(dir.filePath("Picture"));
    const QPixmap* picture = slot.Get(c.ratio);
    if (c.pixels.isEmpty()) {
      EXPECT_EQ(picture, nullptr);
      continue;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), c.pixels);
    EXPECT_EQ(picture->devicePixelRatio(), c.pictureRatio);
  }
}

TEST(PicturesTest, StretchingFillsTheTargetOnEachAxisOnItsOwnAndLeavesTheSourceAlone) {
  // Left half red, right half blue: after stretching, the halves still split the width.
  QImage square(400, 400, QImage::Format_RGB32);
  square.fill(Qt::red);
  for (int y = 0; y < 400; ++y)
    for (int x = 200; x < 400; ++x) square.setPixelColor(x, y, Qt::blue);
  const QPixmap source = QPixmap::fromImage(square);

  // At a ratio above 1 the picture has the screen's pixels; 533 x 1.5 rounds up, and the drawing
  // covers the row that gives too.
  const struct {
    qreal ratio;
    QSize pixels;
  } cases[] = {{1.0, {800, 533}}, {2.0, {1600, 1066}}, {1.5, {1200, 800}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    const QPixmap stretched = StretchPicture(source, QSize(800, 533), c.ratio);
    EXPECT_EQ(stretched.size(), c.pixels);
    EXPECT_EQ(stretched.devicePixelRatio(), c.ratio);
    const QImage out = stretched.toImage();
    const int right = c.pixels.width() - 1, bottom = c.pixels.height() - 1, middle = c.pixels.width() / 2;
    EXPECT_EQ(out.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(middle - 10, bottom), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(middle + 10, 5), QColor(Qt::blue));
    EXPECT_EQ(out.pixelColor(right, bottom), QColor(Qt::blue));
  }
  EXPECT_EQ(source.size(), QSize(400, 400));
  EXPECT_EQ(source.devicePixelRatio(), 1.0);
}
