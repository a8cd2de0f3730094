// The command console: Return, Tab completion, the window's own commands and the engine's turn.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <string_view>

#include "engine/text.h"
#include "platform/window_support.h"
#include "window/key_codes.h"
#include "window/winMain.h"

namespace {

// Tried in this order; the first that extends the typed text wins.
const char* const kCompletionWords[] = {"look", "take",  "use",    "move",   "talk to",     "search",   "inventory",
                                        "help", "solve", "decode", "answer", "route power", "discover", "status"};

const QString kTrustMarker = QString::fromUtf8("\U0001F4A5 ");

// Letter case is ignored the way the engine ignores it, so that a word it understands in capitals
// is understood by the window too ("QUİCKSAVE": Qt would lower the "İ" to two characters).
QString Lower(const QString& s) { return QString::fromStdString(text::Lower(s.toStdString())); }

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
  const QString typed = Lower(mTxtCommandInput->text());
  for (const char* candidate : kCompletionWords) {
    const QString word = QString::fromUtf8(candidate);  // already lower case
    if (word.startsWith(typed) && word != typed) {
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

  const QString command = Lower(line);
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
    const std::string answer = mGame->ProcessCommand(line.toStdString());
    // Folded once; the marker adds no letters, so this holds for the reply as shown too.
    const std::string folded = text::Lower(answer);
    const auto has = [&folded](std::string_view word) { return folded.find(word) != std::string::npos; };
    QString reply = QString::fromStdString(answer);
    if ((has("trust increased") || has("trust decreased")) && !reply.startsWith(kTrustMarker)) {
      reply = kTrustMarker + reply;
    }
    AddGameText(reply);
    UpdateStatusDisplay();
    if (has("trust") || has("puzzle") || has("ending")) {
      (void)CreateQuickSave();
    }
    if (mGame->IsGameEnded()) {
      const QString lineEnd = LineEnd();
      AddGameText(lineEnd + "=== GAME OVER ===" + lineEnd + "Start a new game or load a saved one to play again.");
      // Disabling the focused field would hand the keyboard to the next button in the tab chain,
      // where the keys typed on after the ending would press it. The read-only output takes them
      // instead: typed keys do nothing there, the arrow and page keys still scroll.
      mTxtGameOutput->setFocus();
      mTxtCommandInput->setEnabled(false);
      mBtnSubmit->setEnabled(false);
    }
    return;
  }
  mTxtCommandInput->clear();
}
