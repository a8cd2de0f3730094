// In a process of its own: once an uncaught error has ended the program, it stays ended.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "app/App.h"
#include "engine/dictionary.h"
#include "tests/scripted_platform.h"

TEST(AppTest, AnUncaughtRuntimeErrorShowsItsTextAndEndsWithAFailureStatus) {
  ScriptedPlatform platform;
  platform.confirmAnswer = false;
  class App* app = App();
  ASSERT_NE(app, nullptr);
  QTimer::singleShot(0, app, [] { throw RuntimeError("Reactor containment lost"); });
  // A guard so that a handling that failed to end the loop fails the test instead of hanging it.
  QTimer::singleShot(5000, app, [] { QCoreApplication::exit(0); });
  const int status = app->Run();
  EXPECT_NE(status, 0);
  EXPECT_TRUE(PlatformApplication::EndedByError());
  EXPECT_EQ(platform.messages, QStringList{"Reactor containment lost"});
}
