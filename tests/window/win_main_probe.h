#pragma once
// The window's insides that tests and benchmarks reach: the game, the clock of the last command,
// the scrolling record, and the output and label operations.
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

#include "window/winMain.h"

struct WinMainProbe {
  static std::unique_ptr<GameLogicExtended>& Game(winMain& w) { return w.mGame; }
  static std::optional<QDateTime>& LastCommandTime(winMain& w) { return w.mLastCommandTime; }
  static bool& ManuallyScrolled(winMain& w) { return w.mUserManuallyScrolled; }
  static void AddGameText(winMain& w, const QString& block) { w.AddGameText(block); }
  static void ScrollToBottom(winMain& w) { w.ScrollToBottom(); }
  static void UpdateStatusDisplay(winMain& w) { w.UpdateStatusDisplay(); }
};
