#pragma once
// A stand-in for the person at the screen: records what the program asked of the platform.
#include <QString>
#include <QStringList>

#include "platform.h"

class RecordingPlatform : public PlatformUi {
 public:
  RecordingPlatform() { SetPlatform(this); }
  ~RecordingPlatform() override { SetPlatform(nullptr); }

  void ShowMessage(const QString& text) override { messages << text; }
  bool Confirm(const QString&, const QString&, const QString&) override { return false; }
  QString AskSaveFile(const QString&, const QString&, FileType*) override { return QString(); }
  QString AskOpenFile(const QString&, FileType*) override { return QString(); }
  void OpenUrl(const QString& address) override { addresses << address; }

  QStringList messages;
  QStringList addresses;
};
