/*
 * Checks the about window through its one shared instance: how it is filled when first made, how
 * its donate picture is stretched, how OK hides it, where its link and picture send the browser,
 * and that its licence button reuses a single licence window. The tests share that instance, so
 * each test that edits a label, a picture or the visibility puts it back before it ends. Licence
 * windows are deleted after OK, so the helpers count the visible ones among the top-level widgets
 * and run deferred deletions to begin and end with none.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include "about/maker_info.h"
#include "about/winAbout.h"
#include "about/winLicense.h"
#include "tests/scripted_platform.h"

namespace {

// Counts visible licence windows among all top-level widgets rather than asking
// winLicense::Instance(), which would build a window when none is open.
int OpenLicenceWindows() {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<winLicense*>(w) && w->isVisible()) ++count;
  return count;
}

// Presses OK until no licence window is visible, then runs the pending deferred deletions so the
// closed window is really gone before a later test asks for one.
void CloseLicenceWindow() {
  while (OpenLicenceWindows() > 0) winLicense::Instance()->btnOK()->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(AboutTest, IsFilledOnceWhenCreatedAndStaysHidden) {
  winAbout* about = winAbout::Instance();
  EXPECT_FALSE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), "About");
  EXPECT_EQ(about->size(), QSize(234, 398));
  EXPECT_EQ(about->minimumSize(), about->maximumSize());  // not resizable
  EXPECT_FALSE(about->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(about->windowFlags() & Qt::WindowMinMaxButtonsHint);

  EXPECT_EQ(about->lblProgramName()->text(), "Vantrelle");
  EXPECT_EQ(about->lblVersionNumber()->text(), "1.0.0");
  // Three lines, no line end after the last: the author, the date, the author's name alone.
  const QString credits = about->lblCopywrite()->text();
  EXPECT_EQ(credits.count('\n'), 2);
  EXPECT_FALSE(credits.contains('\r'));
  EXPECT_EQ(credits.split('\n'),
            QStringList({"Written by: " + maker::kAuthorName, maker::kDateText, maker::kAuthorName}));
  EXPECT_EQ(about->Button1()->text(), "OK");
  EXPECT_EQ(about->btnLicense()->text(), "License Agreement");

  // The donate picture, whatever its own size, is shown stretched to its viewer.
  EXPECT_EQ(about->imgDonate()->pixmap().size(), QSize(190, 105));
}

// A 400 by 400 picture has a different shape from the 190 by 105 viewer; after the opening step it
// has the viewer's size, so each axis is stretched on its own and the aspect is not kept.
TEST(AboutTest, OpeningStretchesADonatePictureOfAnyShapeToItsViewer) {
  winAbout* about = winAbout::Instance();
  const QPixmap shown = about->imgDonate()->pixmap();
  QPixmap square(400, 400);
  square.fill(Qt::red);
  about->imgDonate()->setPixmap(square);
  about->Event_Opening();
  EXPECT_EQ(about->imgDonate()->pixmap().size(), QSize(190, 105));
  // Puts the original picture back, because later tests share this window.
  about->imgDonate()->setPixmap(shown);
}

TEST(AboutTest, OkHidesTheWindowAndTheSameUnrefilledWindowComesBack) {
  winAbout* about = winAbout::Instance();
  about->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  // An edit made while the window is shown; finding it again after OK shows that the window was
  // only hidden, not rebuilt or refilled.
  about->lblProgramName()->setText("edited");

  QTest::mouseClick(about->Button1(), Qt::LeftButton);
  EXPECT_FALSE(about->isVisible());

  winAbout* again = winAbout::Instance();
  EXPECT_EQ(again, about);
  again->show();
  EXPECT_EQ(again->lblProgramName()->text(), "edited");
  // Restores the name so later tests see the filled value.
  again->lblProgramName()->setText("Vantrelle");
  again->hide();
}

TEST(AboutTest, TheLinkAndTheDonatePictureOpenTheirAddressesOnEveryPress) {
  ScriptedPlatform platform;
  platform.confirmAnswer = false;
  winAbout* about = winAbout::Instance();
  about->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
  auto* link = about->findChild<QLabel*>("lblLink");
  ASSERT_NE(link, nullptr);

  // Two full press-and-release clicks on the link and one on the picture must give three
  // addresses, so a repeated press is not ignored.
  QTest::mousePress(link, Qt::LeftButton);
  QTest::mouseRelease(link, Qt::LeftButton);
  QTest::mousePress(link, Qt::LeftButton);
  QTest::mouseRelease(link, Qt::LeftButton);
  QTest::mousePress(about->imgDonate(), Qt::LeftButton, {}, QPoint(3, 4));
  QTest::mouseRelease(about->imgDonate(), Qt::LeftButton, {}, QPoint(3, 4));
  ASSERT_EQ(platform.addresses.size(), 3);

  // The link opens, over http and with no path, the very domain it shows.
  EXPECT_EQ(platform.addresses[0], "http://" + link->text());
  EXPECT_EQ(platform.addresses[1], platform.addresses[0]);
  const QUrl site(platform.addresses[0]);
  EXPECT_TRUE(site.path().isEmpty());
  EXPECT_TRUE(site.host().endsWith("example.com"));

  const QUrl donate(platform.addresses[2]);
  EXPECT_EQ(donate.scheme(), "https");
  EXPECT_TRUE(donate.host().endsWith("example.org"));
  EXPECT_EQ(donate.path(), "/donate/");
  const QUrlQuery query(donate);
  // Exactly one query item: the button id, with no other parameter.
  ASSERT_EQ(query.queryItems().size(), 1);
  EXPECT_EQ(query.queryItems()[0].first, "hosted_button_id");
  EXPECT_EQ(query.queryItems()[0].second, maker::kDonationButtonId);

  // Nothing in the window changed.
  EXPECT_EQ(link->text(), maker::kWebDomain);
  EXPECT_TRUE(about->isVisible());
  about->hide();
}

TEST(AboutTest, TheLicenceButtonNeverMakesASecondLicenceWindow) {
  // Starts with no licence window, whatever earlier tests left open.
  CloseLicenceWindow();
  winAbout* about = winAbout::Instance();
  about->show();
  QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
  EXPECT_EQ(OpenLicenceWindows(), 1);
  winLicense* licence = winLicense::Instance();
  // A second press while the window is open must reuse it: still one visible window, and the same
  // object.
  QTest::mouseClick(about->btnLicense(), Qt::LeftButton);
  EXPECT_EQ(OpenLicenceWindows(), 1);
  EXPECT_EQ(winLicense::Instance(), licence);
  CloseLicenceWindow();
  about->hide();
}
