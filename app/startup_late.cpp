#include "App.h"
#include "startup.h"
#include "winSplash.h"

void LateStartUp() {
  if (class App* app = App()) app->Event_Opening();
  // The splash is the one first window; it brings up the game window itself.
  winSplash::Instance();
}
