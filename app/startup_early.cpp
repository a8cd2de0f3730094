#include <QGuiApplication>
#include <QtGlobal>

#include "app/App.h"
#include "app/startup.h"
#include "app/version.h"
#include "platform/file_type.h"

std::unique_ptr<class App> EarlyStartUp(const char* programName) {
  // Qt 6 always scales for high-resolution screens; pass fractional factors through unrounded.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#ifdef Q_OS_WIN
  // macOS follows the system's dark appearance by itself; Windows needs asking.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "windows:darkmode=2");
#endif
  // The save-file type is registered before the application object exists.
  FileTypeGroup1::Initialize();

  auto app = std::make_unique<class App>(programName);
  app->Constructor();
  app->MajorVersion = version::kMajor;
  app->MinorVersion = version::kMinor;
  app->BugVersion = version::kBug;
  app->NonReleaseVersion = version::kNonRelease;
  app->StageCode = 3;
  app->LongVersion = QStringLiteral("Pelmora Software");
  app->ShortVersion = QString::fromLatin1(version::kShort);
  app->PackageInfo = QString();
  QCoreApplication::setApplicationVersion(app->ShortVersion);
  return app;
}
