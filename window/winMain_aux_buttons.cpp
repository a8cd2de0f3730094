#include "winMain.h"

// About and License open the windows of the application shell; wired up there.
void winMain::btnAbout_Pressed(QPushButton*) {}

void winMain::btnLicense_Pressed(QPushButton*) {}
