#pragma once
// The tests' stand-in for the person at the screen: records every question the program asks of
// the platform and gives the answers the test chose. Installed for as long as it lives.
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/platform.h"

struct ScriptedPlatform : PlatformUi {
  struct Confirmation {
    QString message, explanation, action;
  };
  struct FileQuestion {
    QString title, suggestedName;
    FileType* filter;
  };

  ScriptedPlatform() { SetPlatform(this); }
  ~ScriptedPlatform() override { SetPlatform(nullptr); }
  ScriptedPlatform(const ScriptedPlatform&) = delete;
  ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

  QStringList messages;
  std::vector<Confirmation> confirmations;
  std::vector<FileQuestion> saveQuestions, openQuestions;
  QStringList addresses;
  QStringList replaceQuestions;  // the paths asked about
  bool confirmAnswer = true;
  bool replaceAnswer = true;
  QString savePath, openPath;

  void ShowMessage(const QString& text) override { messages << text; }
  bool Confirm(const QString& message, const QString& explanation, const QString& action) override {
    confirmations.push_back({message, explanation, action});
    return confirmAnswer;
  }
  bool ConfirmReplace(const QString&, const QString& path) override {
    replaceQuestions << path;
    return replaceAnswer;
  }
  QString AskSaveFile(const QString& title, const QString& suggestedName, FileType* filter) override {
    saveQuestions.push_back({title, suggestedName, filter});
    return savePath;
  }
  QString AskOpenFile(const QString& title, FileType* filter) override {
    openQuestions.push_back({title, QString(), filter});
    return openPath;
  }
  void OpenUrl(const QString& address) override { addresses << address; }
};
