// The command console: Return, Tab completion, the window's own commands and the engine's turn.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/window_support.h"
#include "window/key_codes.h"
#include "window/winMain.h"

namespace {

// Tried in this order; the first that extends the typed text wins.
const char* const kCompletionWords[] = {"look", "take",  "use",    "move",   "talk to",     "search",   "inventory",
                                        "help", "solve", "decode", "answer", "route power", "discover", "status"};

const QString kTrustMarker = QString::fromUtf8("\U0001F4A5 ");

}  // namespace

bool winMain::txtCommandInput_KeyDown(QLineEdit*, QChar key) {
  if (key == QChar(keys::kReturn)) {
    ProcessCommand();
    return true;
  }
  if (key == QChar(keys::kTab)) {
    AutoComplete();
    return true;  // consumed, so the focus stays in the field
  }
  return false;
}

void winMain::btnSubmit_Pressed(QPushButton*) { ProcessCommand(); }

void winMain::AutoComplete() {
  const QString typed = mTxtCommandInput->text().toLower();
  for (const char* candidate : kCompletionWords) {
    const QString word = QString::fromUtf8(candidate);
    if (word.startsWith(typed, Qt::CaseInsensitive) && word.compare(typed, Qt::CaseInsensitive) != 0) {
      mTxtCommandInput->setText(word);
      // The completed tail is selected, the caret after the typed part.
      mTxtCommandInput->setSelection(static_cast<int>(word.size()), -static_cast<int>(word.size() - typed.size()));
      return;
    }
  }
}

void winMain::ProcessCommand() {
  const QString line = mTxtCommandInput->text().trimmed();
  if (line.isEmpty()) return;

  mLastCommandTime = QDateTime::currentDateTime();
  mUserManuallyScrolled = false;

  const QString command = line.toLower();
  if (command == "save") {
    SaveGame();
  } else if (command == "load") {
    LoadGame();
  } else if (command == "quicksave") {
    // Asked for by name, so a failure is said; the automatic quick save stays silent.
    if (const std::optional<QString> failure = CreateQuickSave()) {
      AddGameText("ERROR: Failed to create quick save - " + *failure);
    } else {
      AddGameText("=== QUICK SAVE CREATED ===");
    }
  } else if (command == "quickload") {
    LoadQuickSave();
  } else if (command == "scroll" || command == "bottom" || command == "end") {
    ScrollToBottom();
    AddGameText("=== SCROLLED TO BOTTOM ===");
  } else if (command == "clear" || command == "cls") {
    mTxtGameOutput->clear();
    AddGameText("=== SCREEN CLEARED ===");
    AddGameText(QString::fromStdString(mGame->GetRoomDescription(mGame->GetCurrentRoom())));
  } else {
    AddGameText("> " + line);
    mTxtCommandInput->clear();
    QString reply = QString::fromStdString(mGame->ProcessCommand(line.toStdString()));
    if ((reply.contains("trust increased", Qt::CaseInsensitive) ||
         reply.contains("trust decreased", Qt::CaseInsensitive)) &&
        !reply.startsWith(kTrustMarker)) {
      reply = kTrustMarker + reply;
    }
    AddGameText(reply);
    UpdateStatusDisplay();
    if (reply.contains("trust", Qt::CaseInsensitive) || reply.contains("puzzle", Qt::CaseInsensitive) ||
        reply.contains("ending", Qt::CaseInsensitive)) {
      (void)CreateQuickSave();
    }
    if (mGame->IsGameEnded()) {
      const QString lineEnd = LineEnd();
      AddGameText(lineEnd + "=== GAME OVER ===" + lineEnd + "Start a new game or load a saved one to play again.");
      mTxtCommandInput->setEnabled(false);
      mBtnSubmit->setEnabled(false);
    }
    return;
  }
  mTxtCommandInput->clear();
}
