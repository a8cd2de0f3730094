// In a process of its own: once an uncaught error has ended the program, it stays ended.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "App.h"
#include "dictionary.h"
#include "recording_platform.h"

TEST(AppTest, AnUncaughtRuntimeErrorShowsItsTextAndEndsWithAFailureStatus) {
  RecordingPlatform platform;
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
