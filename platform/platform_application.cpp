#include "platform/platform_application.h"

#include <csignal>
#include <exception>

#include "platform/platform.h"

namespace {
// Set by the first uncaught error; later errors (say, from the message box's own events) are
// swallowed so the person sees one message and the program ends.
bool gEndedByError = false;
constexpr int kErrorExitStatus = 1;
}  // namespace

PlatformApplication::PlatformApplication(const char* programName)
    : ProgramArguments(programName), QApplication(argc, argv) {
#ifdef SIGXFSZ
  // A write past the file-size limit then fails like a full disk, and is reported as one, instead
  // of ending the program and the unsaved game with it.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

PlatformApplication* PlatformApplication::Instance() {
  return dynamic_cast<PlatformApplication*>(QCoreApplication::instance());
}

int PlatformApplication::Run() {
  if (gEndedByError) return kErrorExitStatus;
  const int status = exec();
  return gEndedByError ? kErrorExitStatus : status;
}

void PlatformApplication::HandleUncaughtError(const QString& text) {
  if (gEndedByError) return;
  gEndedByError = true;
  Platform().ShowMessage(text);
  // Leaves every running event loop, modal ones included; Run() then reports the failure.
  QCoreApplication::exit(kErrorExitStatus);
}

bool PlatformApplication::EndedByError() { return gEndedByError; }

bool PlatformApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    HandleUncaughtError(QString::fromUtf8(error.what()));
    return false;
  }
}
