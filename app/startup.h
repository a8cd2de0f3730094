#pragma once
// Start-up of the program, in the order the application needs: platform switches, the save-file
// type, the application object, then the first window and the event loop.
#include <memory>

class App;

// Platform switches, the save-file type, then the application object with its version data.
std::unique_ptr<class App> EarlyStartUp(const char* programName);
// Once the toolkit is up: the application's Opening event, then the splash as the first window.
void LateStartUp();
