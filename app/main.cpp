// Vantrelle: a text adventure aboard the starship ISS Kestrova.
#include <QApplication>
#include <QTimer>
#include <exception>
#include <memory>

#include "app/App.h"
#include "app/startup.h"

int main(int, char** argv) {
  std::unique_ptr<class App> app;
  try {
    app = EarlyStartUp(argv[0]);
    // The first window once the event loop runs, as the toolkit's own start-up completes.
    QTimer::singleShot(0, app.get(), [] { LateStartUp(); });
    return app->Run();
  } catch (const std::exception& error) {
    // An error before the event loop ran (or that escaped it): the same default handling,
    // with an application object of its own if the error came before there was one.
    if (!QCoreApplication::instance()) app = std::make_unique<class App>(argv[0]);
    PlatformApplication::HandleUncaughtError(QString::fromUtf8(error.what()));
    return 1;
  }
}
