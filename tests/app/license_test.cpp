/*
 * Checks the licence agreement text line by line and the licence window's life cycle. Instance()
 * shows a window and reuses it while it is open; after OK it hands out a new window with the
 * original text. Each window test ends by pressing OK and running deferred deletions, and a
 * guarded pointer confirms the object was destroyed, so the next test starts fresh. The other
 * tests check that the selection colour shows only while the text area has focus, and that
 * resizing keeps the text area and the OK button at fixed distances from the window's edges.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "about/maker_info.h"
#include "about/winLicense.h"

namespace {

// Fails unless the guarded pointer is null after deferred deletions run, which shows that OK
// deletes the window rather than hiding it.
void CloseLicenceWindow(winLicense* licence) {
  QPointer<winLicense> gone(licence);
  licence->btnOK()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(gone.isNull());
}

// Pixels of the area that are painted in the focused selection colour.
int SelectionPixels(QTextEdit* area) {
  // Only exact matches of the active-group highlight colour in a fresh grab of the viewport count.
  const QColor highlight = area->palette().color(QPalette::Active, QPalette::Highlight);
  const QImage shot = area->viewport()->grab().toImage();
  int count = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) count += shot.pixelColor(x, y) == highlight ? 1 : 0;
  return count;
}

}  // namespace

TEST(LicenseTextTest, HasTwentyTwoLinesWithTwentyOneLineEndsAndNoneAfterTheLast) {
  const QString text = winLicense::LicenseText();
  EXPECT_EQ(text.count('\n'), 21);
  EXPECT_FALSE(text.contains('\r'));
  EXPECT_TRUE(text.endsWith(maker::kSupportEmail));
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 22);

  EXPECT_EQ(lines[0], "📄 Donationware License Agreement");
  for (int empty : {2, 5, 7, 9, 15, 18}) EXPECT_TRUE(lines[empty - 1].isEmpty()) << "line " << empty;
  EXPECT_EQ(lines[2], "Software Title: Vantrelle");
  EXPECT_EQ(lines[3], "Author: " + maker::kAuthorName);
  EXPECT_TRUE(lines[5].startsWith("This software is provided as donationware. You are free to"));
  EXPECT_TRUE(lines[7].startsWith("💡 If you find this software useful, please consider"));
  EXPECT_EQ(lines[9], "⚖️ Terms of Use");
  EXPECT_TRUE(lines[10].startsWith(" - You may install and use this software on any number of"));
  EXPECT_TRUE(lines[11].startsWith(" - You may not redistribute, reverse engineer, or modify"));
  EXPECT_TRUE(lines[12].startsWith(" - Commercial use requires prior written permission from"));
  EXPECT_TRUE(lines[12].contains(maker::kAuthorName));
  // The fourth term is checked only for its bullet prefix.
  EXPECT_TRUE(lines[13].startsWith(" - "));
  EXPECT_EQ(lines[15], "⚠️ Disclaimer");
  EXPECT_TRUE(lines[16].startsWith("This software is provided \"as-is\","));
  EXPECT_EQ(lines[18], "💬 Contact");
  EXPECT_EQ(lines[19], "For donations, commercial licensing, or inquiries, please visit:");
  EXPECT_EQ(lines[20], "🌐 " + maker::kWebDomain);
  EXPECT_EQ(lines[21], "✉️ " + maker::kSupportEmail);
}

TEST(LicenseTextTest, EachEmojiIsItsCodePointsFollowedByOneBlank) {
  const QStringList lines = winLicense::LicenseText().split('\n');
  ASSERT_EQ(lines.size(), 22);
  const struct {
    int line;
    std::vector<char32_t> codePoints;
  } cases[] = {
      {1, {0x1F4C4}},  {8, {0x1F4A1}},  {10, {0x2696, 0xFE0F}}, {16, {0x26A0, 0xFE0F}},
      {19, {0x1F4AC}}, {21, {0x1F310}}, {22, {0x2709, 0xFE0F}},
  };
  for (const auto& c : cases) {
    const QList<uint> points = lines[c.line - 1].toUcs4();
    // Requires more entries than the code points plus the blank, so that the index after the blank
    // exists.
    ASSERT_GT(points.size(), qsizetype(c.codePoints.size() + 1)) << "line " << c.line;
    for (size_t i = 0; i < c.codePoints.size(); ++i) EXPECT_EQ(points[i], c.codePoints[i]) << "line " << c.line;
    EXPECT_EQ(points[c.codePoints.size()], 0x20u) << "line " << c.line;
    EXPECT_NE(points[c.codePoints.size() + 1], 0x20u) << "line " << c.line;
  }
}

TEST(LicenseWindowTest, OpensVisibleWithTheTextAndKeepsEditsUntilOk) {
  winLicense* licence = winLicense::Instance();
  EXPECT_TRUE(licence->isVisible());
  EXPECT_EQ(licence->windowTitle(), "License Agreement");
  EXPECT_EQ(licence->size(), QSize(600, 576));
  EXPECT_FALSE(licence->windowFlags() & Qt::WindowCloseButtonHint);
  // The area is editable; an edit lasts only as long as this window does.
  EXPECT_FALSE(licence->txtLicense()->isReadOnly());
  EXPECT_EQ(licence->txtLicense()->toPlainText(), winLicense::LicenseText());
  EXPECT_EQ(licence->btnOK()->text(), "OK");

  licence->txtLicense()->setPlainText("scribbled over");
  // Asking again while the window is open returns the same window, with the edit still in it.
  EXPECT_EQ(winLicense::Instance(), licence);
  EXPECT_EQ(winLicense::Instance()->txtLicense()->toPlainText(), "scribbled over");

  // OK closes it for good: the next request builds a new window with the untouched text.
  CloseLicenceWindow(licence);
  winLicense* fresh = winLicense::Instance();
  EXPECT_TRUE(fresh->isVisible());
  EXPECT_EQ(fresh->txtLicense()->toPlainText(), winLicense::LicenseText());
  CloseLicenceWindow(fresh);
}

TEST(LicenseWindowTest, OkThenAskingAgainAtOnceGivesANewWindowEvenBeforeTheOldIsDeleted) {
  winLicense* licence = winLicense::Instance();
  licence->txtLicense()->setPlainText("typed");
  // OK is pressed without running deferred deletions, so the old object still exists. The next
  // request must already build a new window, so the instance is dropped at OK, not at destruction.
  licence->btnOK()->click();
  winLicense* next = winLicense::Instance();
  EXPECT_NE(next, licence);
  EXPECT_EQ(next->txtLicense()->toPlainText(), winLicense::LicenseText());
  CloseLicenceWindow(next);
}

TEST(LicenseWindowTest, TheSelectionShowsOnlyWhileTheTextAreaHasTheFocus) {
  winLicense* licence = winLicense::Instance();
  // Focus only moves inside an active window, so the test waits for activation first.
  licence->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(licence));
  QTextEdit* area = licence->txtLicense();
  // The whole text is selected before focus moves, so the pixel count depends only on focus.
  area->selectAll();

  licence->btnOK()->setFocus();
  ASSERT_FALSE(area->hasFocus());
  EXPECT_EQ(SelectionPixels(area), 0);

  area->setFocus();
  ASSERT_TRUE(area->hasFocus());
  EXPECT_GT(SelectionPixels(area), 0);
  CloseLicenceWindow(licence);
}

TEST(LicenseWindowTest, ResizingKeepsTheLockedEdgesDistances) {
  winLicense* licence = winLicense::Instance();
  // In every case the text area fills the width and ends 39 px above the bottom (576 - 537). The
  // 84 by 24 OK button stays 11 px from the right (600 - 505 - 84) and 9 px from the bottom (576 -
  // 543 - 24). At 64 by 64 that puts the button at x = 64 - 11 - 84 = -31.
  const struct {
    QSize window;
    QRect text;
    QRect ok;
  } cases[] = {
      {{600, 576}, {0, 0, 600, 537}, {505, 543, 84, 24}},
      {{900, 700}, {0, 0, 900, 661}, {805, 667, 84, 24}},
      {{300, 200}, {0, 0, 300, 161}, {205, 167, 84, 24}},
      // Near the minimum the controls overlap or leave the window; nothing stops them.
      {{64, 64}, {0, 0, 64, 25}, {-31, 31, 84, 24}},
  };
  for (const auto& c : cases) {
    licence->resize(c.window);
    EXPECT_EQ(licence->txtLicense()->geometry(), c.text) << c.window.width();
    EXPECT_EQ(licence->btnOK()->geometry(), c.ok) << c.window.width();
  }
  // Deleting the resized window means the next request starts again at the default size.
  CloseLicenceWindow(licence);
}
