#pragma once
// The application object. Its behaviour is the platform application's; it adds nothing but the
// two empty event slots the start-up calls.
#include "platform/platform_application.h"

class App : public PlatformApplication {
 public:
  explicit App(const char* programName);
  // The application's Opening event: nothing to do.
  void Event_Opening();
  // The start-up's constructor call, after the object exists: nothing to do.
  void Constructor();
};

// The one application object, or null when the running QApplication is not an App.
// (Refer to the class as `class App` where this function hides its name.)
App* App();
