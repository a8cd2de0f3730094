#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "about/winAbout.h"
#include "about/winLicense.h"
#include "app/startup.h"
#include "app/winSplash.h"
#include "platform/window_support.h"
#include "window/winMain.h"

namespace {

template <typename Window>
int Count(bool visibleOnly) {
  int count = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Window*>(w) && (!visibleOnly || w->isVisible())) ++count;
  return count;
}

}  // namespace

TEST(SplashTest, CentresWithTruncatingIntegerArithmetic) {
  const struct {
    qint64 screenWidth, screenHeight;
    QPoint origin;
  } cases[] = {
      {1440, 900, {320, 183}}, {1920, 1080, {560, 273}},
      {800, 533, {0, 0}},      {799, 532, {0, 0}},  // a difference of -1 truncates to 0
      {797, 530, {-1, -1}},                         // a difference of -3 truncates to -1
      {640, 480, {-80, -26}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CentredOrigin(c.screenWidth, c.screenHeight, 800, 533), c.origin) << c.screenWidth;
}

// The whole run in one test, in the order it happens: start-up, three seconds of splash, game.
TEST(SplashTest, StartsAsTheOneWindowAndHandsOverToExactlyOneGameWindowAfterThreeSeconds) {
  LateStartUp();
  QCoreApplication::processEvents();
  QPointer<winSplash> splash = winSplash::Instance();
  ASSERT_FALSE(splash.isNull());

  // Right after start-up the splash is the only window; the game window does not exist yet.
  int visibleWindows = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) visibleWindows += w->isVisible() ? 1 : 0;
  EXPECT_EQ(visibleWindows, 1);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(Count<winMain>(false), 0);

  EXPECT_EQ(splash->size(), QSize(800, 533));
  EXPECT_EQ(splash->minimumSize(), splash->maximumSize());
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(splash->imgSplashGraphic()->geometry(), QRect(0, 0, 800, 533));
  EXPECT_EQ(splash->imgSplashGraphic()->focusPolicy(), Qt::TabFocus);
  EXPECT_EQ(splash->imgSplashGraphic()->pixmap().size(), QSize(800, 533));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(splash->pos(), screen.topLeft() + CentredOrigin(screen.width(), screen.height(), 800, 533));
  EXPECT_TRUE(splash->Timer1()->isActive());
  EXPECT_TRUE(splash->Timer1()->isSingleShot());
  EXPECT_EQ(splash->Timer1()->interval(), 3000);

  // Not before its time...
  QTest::qWait(2000);
  EXPECT_EQ(Count<winMain>(false), 0);
  EXPECT_FALSE(splash.isNull());
  // ...then the splash goes and one game window comes.
  ASSERT_TRUE(QTest::qWaitFor([] { return Count<winMain>(true) == 1; }, 3000));
  QTest::qWait(100);
  EXPECT_TRUE(splash.isNull());
  EXPECT_EQ(Count<winSplash>(false), 0);
  // Fired once: nothing more turns up later.
  QTest::qWait(3500);
  EXPECT_EQ(Count<winMain>(false), 1);
  EXPECT_EQ(Count<winSplash>(false), 0);
}

TEST(SplashTest, TheGameWindowsButtonsReachTheOneAboutAndLicenceWindow) {
  winMain* game = winMain::Instance();
  game->show();
  auto* about = game->findChild<QPushButton*>("btnAbout");
  auto* license = game->findChild<QPushButton*>("btnLicense");
  ASSERT_NE(about, nullptr);
  ASSERT_NE(license, nullptr);

  about->click();
  winAbout* aboutWindow = winAbout::Instance();
  EXPECT_TRUE(aboutWindow->isVisible());
  about->click();
  EXPECT_EQ(Count<winAbout>(false), 1);

  license->click();
  winLicense* licence = winLicense::Instance();
  EXPECT_TRUE(licence->isVisible());
  licence->txtLicense()->setPlainText("notes");
  license->click();
  aboutWindow->btnLicense()->click();
  EXPECT_EQ(Count<winLicense>(true), 1);
  EXPECT_EQ(winLicense::Instance()->txtLicense()->toPlainText(), "notes");

  licence->btnOK()->click();
  aboutWindow->Button1()->click();
  EXPECT_FALSE(aboutWindow->isVisible());
}

// A window manager closes even a window without buttons (Alt+F4). The game window then comes at
// once and the program goes on; the splash's timer brings no second game window later.
TEST(SplashTest, ClosedEarlyItBringsUpTheGameWindowAtOnceAndTheProgramGoesOn) {
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(Count<winMain>(false), 0);
  QPointer<winSplash> splash = winSplash::Instance();

  bool gameWindowAtOnce = false;
  QTimer::singleShot(0, [&] {
    QCloseEvent close;  // what Qt makes of the window manager's WM_DELETE_WINDOW
    QCoreApplication::sendEvent(splash->windowHandle(), &close);
    gameWindowAtOnce = Count<winMain>(true) == 1;
  });
  // Runs the real event loop past the splash's own three seconds; it ends early only if the
  // program quit.
  QTimer::singleShot(winSplash::kDisplayMilliseconds + 1000, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QCoreApplication::exec(), 7) << "the program quit when its splash was closed";

  EXPECT_TRUE(gameWindowAtOnce);
  EXPECT_TRUE(splash.isNull());
  EXPECT_EQ(Count<winMain>(false), 1);
  EXPECT_EQ(Count<winSplash>(false), 0);
  winMain::Instance()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
