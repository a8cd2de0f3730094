/*
 * Gives the application object empty start-up slots and a way to find it.
 */
#include "app/App.h"

App::App(const char* programName) : PlatformApplication(programName) {}

void App::Event_Opening() {}

void App::Constructor() {}

class App* App() {
  return dynamic_cast<class App*>(QCoreApplication::instance());
}
