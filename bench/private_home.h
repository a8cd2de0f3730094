#pragma once
// The window benchmarks run on the offscreen platform (unless told otherwise) and in a home of
// their own, so no quick save or personal word ever lands in the user's folders. Made before the
// QApplication.
#include <QTemporaryDir>
#include <QtGlobal>

class PrivateHome {
 public:
  PrivateHome() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", mHome.path().toUtf8());
    qputenv("XDG_DATA_HOME", (mHome.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (mHome.path() + "/config").toUtf8());
  }

 private:
  QTemporaryDir mHome;
};
