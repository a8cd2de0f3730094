#pragma once
// The toolkit's application object: QApplication with version data and the default handling
// of runtime errors that no event handler caught.
#include <QApplication>
#include <QString>
#include <string>

// Qt keeps references to argc and argv for the application's lifetime, so they must be built
// before the QApplication base: hence a base of their own, listed first.
struct ProgramArguments {
  explicit ProgramArguments(const char* programName) : name(programName) { argv[0] = name.data(); }
  std::string name;
  int argc = 1;
  char* argv[2] = {nullptr, nullptr};
};

class PlatformApplication : private ProgramArguments, public QApplication {
 public:
  // The program reads no command-line arguments: Qt only ever sees the program's own name.
  explicit PlatformApplication(const char* programName);

  // Version data. The region code is the one field the program never sets.
  qint64 MajorVersion = 0;
  qint64 MinorVersion = 0;
  qint64 BugVersion = 0;
  qint64 NonReleaseVersion = 0;
  qint64 StageCode = 0;
  QString LongVersion;
  QString ShortVersion;
  QString PackageInfo;
  QString RegionCode;

  // The running application object, or null when the running QApplication is not one.
  static PlatformApplication* Instance();

  // Runs the event loop; the exit status, non-zero when a runtime error ended the program.
  int Run();

  // The default handling of an uncaught runtime error: a modal message with the error's text,
  // then the program ends with a non-zero status. Nothing is logged.
  static void HandleUncaughtError(const QString& text);
  // True once an uncaught error has ended the program.
  static bool EndedByError();

  bool notify(QObject* receiver, QEvent* event) override;
};
