#include "app/App.h"
#include "app/startup.h"
#include "app/winSplash.h"

void LateStartUp() {
  if (class App* app = App()) app->Event_Opening();
  // The splash is the one first window; it brings up the game window itself.
  winSplash::Instance();
}
