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

  EXPECT_EQ(slot.Get(), nullptr);
  EXPECT_EQ(slot.Get(), nullptr);
  EXPECT_EQ(slot.LoadAttempts(), 2);

  QImage image(12, 7, QImage::Format_RGB32);
  image.fill(QColor(0x20, 0x40, 0x80));
  ASSERT_TRUE(image.save(path, "PNG"));

  const QPixmap* loaded = slot.Get();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->size(), QSize(12, 7));
  EXPECT_EQ(slot.Get(), loaded);
  EXPECT_EQ(slot.LoadAttempts(), 3);

  // Once loaded, the slot keeps its picture even when the file goes away.
  ASSERT_TRUE(QFile::remove(path));
  EXPECT_EQ(slot.Get(), loaded);
}

TEST(PicturesTest, StretchingFillsTheTargetOnEachAxisOnItsOwnAndLeavesTheSourceAlone) {
  // Left half red, right half blue: after stretching, the halves still split the width.
  QImage square(400, 400, QImage::Format_RGB32);
  square.fill(Qt::red);
  for (int y = 0; y < 400; ++y)
    for (int x = 200; x < 400; ++x) square.setPixelColor(x, y, Qt::blue);
  const QPixmap source = QPixmap::fromImage(square);

  const QPixmap stretched = StretchPicture(source, QSize(800, 533));
  EXPECT_EQ(stretched.size(), QSize(800, 533));
  EXPECT_EQ(source.size(), QSize(400, 400));
  const QImage out = stretched.toImage();
  EXPECT_EQ(out.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(out.pixelColor(390, 528), QColor(Qt::red));
  EXPECT_EQ(out.pixelColor(410, 5), QColor(Qt::blue));
  EXPECT_EQ(out.pixelColor(795, 528), QColor(Qt::blue));
}
