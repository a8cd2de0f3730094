// Runs the shell's tests inside the game's own start-up, on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

#include "app/App.h"
#include "app/startup.h"
#include "platform/file_type.h"

// What the file-type group held before the start-up ran; read by the tests.
bool gJsonExistedBeforeStartUp = true;

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A config folder of their own, set before any spell checker exists: words added to the
  // dictionary go to a personal word list there, never to the real user's.
  QTemporaryDir config;
  if (!config.isValid()) return 2;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  gJsonExistedBeforeStartUp = FileTypeGroup1::Json() != nullptr;
  auto app = EarlyStartUp(argv[0]);
  return RUN_ALL_TESTS();
}
