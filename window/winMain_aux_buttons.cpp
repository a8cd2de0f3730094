// The game window's About and License buttons: each shows its auxiliary window as a window of its
// own, the one open instance or a new one.
#include "about/winAbout.h"
#include "about/winLicense.h"
#include "platform/window_support.h"
#include "window/winMain.h"

void winMain::btnAbout_Pressed(QPushButton*) { ShowAsOwnWindow(winAbout::Instance()); }

void winMain::btnLicense_Pressed(QPushButton*) { ShowAsOwnWindow(winLicense::Instance()); }
