#pragma once
// Shared pieces of the window tests: a scripted person at the dialogs, an engine with scripted
// replies, and access to the window's game and clock.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <deque>

#include "platform/file_type.h"
#include "platform/platform.h"
#include "tests/scripted_platform.h"
#include "tests/window/win_main_probe.h"
#include "window/winMain.h"

// An engine whose replies, room, inventory and save text the test sets.
struct ScriptedGame : GameLogicExtended {
  std::deque<std::string> replies;
  std::vector<std::string> linesReceived;
  bool endAfterReply = false;
  std::string saveText = "{\"scripted\":true}";

  std::string ProcessCommand(const std::string& line) override {
    linesReceived.push_back(line);
    std::string reply = replies.empty() ? "Nothing happens." : replies.front();
    if (!replies.empty()) replies.pop_front();
    if (endAfterReply) mGameEnded = true;
    return reply;
  }
  std::string SerializeGameState() override { return saveText + (mGameEnded ? "ended" : "running"); }

  using GameEngine::mCurrentRoom;
  using GameEngine::mGameEnded;
  using GameEngine::mPlayerInventory;
};

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    FileTypeGroup1::Initialize();
    window = winMain::Instance();
    window->show();
  }

  void TearDown() override {
    if (window) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The quick save of one test must not be found by the next.
    QDir(QuickSaveFolder()).removeRecursively();
  }

  // Puts a scripted engine in the window and returns it.
  ScriptedGame& Script() {
    auto game = std::make_unique<ScriptedGame>();
    ScriptedGame& ref = *game;
    WinMainProbe::Game(*window) = std::move(game);
    return ref;
  }

  void Type(const QString& line) {
    QTest::keyClicks(window->txtCommandInput(), line);
    QTest::keyClick(window->txtCommandInput(), Qt::Key_Return);
  }

  QString Output() const { return window->txtGameOutput()->toPlainText(); }

  static QString QuickSaveFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("Vantrelle");
  }
  static QString QuickSavePath() { return QDir(QuickSaveFolder()).filePath("quicksave.json"); }

  static QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll();
  }
  // A save text with its clock reading blanked, so two texts written a second apart compare equal.
  static QByteArray WithoutTimestamp(QByteArray saveText) {
    static const QRegularExpression stamp("\"timestamp\":\"[^\"]*\"");
    return QString::fromUtf8(saveText).replace(stamp, "\"timestamp\":\"\"").toUtf8();
  }
  static QByteArray SaveTextOf(GameEngine& game) {
    return WithoutTimestamp(QByteArray::fromStdString(game.SerializeGameState()));
  }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  ScriptedPlatform platform;
  QPointer<winMain> window;
};
