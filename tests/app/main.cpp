// Runs the shell's tests inside the game's own start-up, on the offscreen platform.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "app/App.h"
#include "app/startup.h"
#include "platform/file_type.h"

// What the file-type group held before the start-up ran; read by the tests.
bool gJsonExistedBeforeStartUp = true;

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  gJsonExistedBeforeStartUp = FileTypeGroup1::Json() != nullptr;
  auto app = EarlyStartUp(argv[0]);
  return RUN_ALL_TESTS();
}
