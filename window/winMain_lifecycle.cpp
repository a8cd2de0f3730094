// A game's start, restart and the window's end; the three status labels.
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

#include "engine/world.h"
#include "platform/platform.h"
#include "platform/window_support.h"
#include "window/display_text.h"
#include "window/winMain.h"

namespace {

// Engine strings are converted from UTF-8, the encoding QString::fromStdString assumes.
QString FromEngine(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void winMain::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The flag makes the opening run only once, so showing the window again after it was hidden
  // keeps the running game instead of starting over.
  if (!mOpened) {
    mOpened = true;
    Event_Opening();
  }
}

void winMain::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Only an accepted close clears the shared instance pointer and ends the program; an unaccepted
  // one leaves both untouched.
  if (!event->isAccepted()) return;
  if (sInstance == this) sInstance = nullptr;
  Event_Closing();
}

void winMain::Event_Opening() {
  setWindowState(windowState() | Qt::WindowMaximized);
  mUserManuallyScrolled = false;
  // Stamping the command time now makes the intro count as a fresh response, so AddGameText pulls
  // the view to the end and clears the scrolled flag.
  mLastCommandTime = QDateTime::currentDateTime();
  // The engine must exist before the intro, which reads its current room.
  ReplaceGame(std::make_unique<GameLogicExtended>());
  DisplayIntroduction();
  mTxtCommandInput->setFocus();
  UpdateStatusDisplay();
  mBtnSave->setEnabled(true);
  mBtnLoad->setEnabled(true);
}

void winMain::Event_Closing() {
  // The game window is the application: closing it ends the program, other windows and all.
  QApplication::exit(0);
}

void winMain::DisplayIntroduction() {
  const QStringList lines = {
      "=== VANTRELLE ===",
      "",
      "########################################",
      "#                                      #",
      "#     V A N T R E L L E                #",
      "#                                      #",
      "#        K E S T R O V A               #",
      "#                                      #",
      "#    A Sci-Fi Text Adventure Game      #",
      "#                                      #",
      "########################################",
      "",
      "You awaken from cryo-sleep aboard the ISS Kestrova.",
      "Emergency lights flicker and distant alarms echo through the corridors.",
      "The ship shudders, as if held fast by a massive gravitational force.",
      "",
      "The last thing you remember is the jump sequence starting...",
      "Something went badly wrong.",
      "",
      "Only the silence of space and the hum of failing life support remain.",
      "Explore, survive, and uncover what happened to the Kestrova.",
      "",
      "Advanced Commands Available:",
      QString::fromUtf8("\u2022 solve/decode [puzzle] - Solve puzzles"),
      QString::fromUtf8("\u2022 discover/find [location] - Search for hidden lore"),
      QString::fromUtf8("\u2022 status - View detailed game status"),
      QString::fromUtf8("\u2022 route power to [system] - Engineering choices"),
      QString::fromUtf8("\u2022 answer [solution] - Answer riddles"),
      "",
      "Type 'help' for basic commands.",
      "",
      "Your survival depends on your choices...",
      "The fate of the galaxy may rest in your hands.",
      "",
  };
  // Each fixed line ends in the platform line end; the room description follows the last blank
  // line directly, and the whole intro goes in as one block.
  const QString lineEnd = LineEnd();
  QString block;
  for (const QString& line : lines) block += line + lineEnd;
  block += FromEngine(mGame->GetRoomDescription(mGame->GetCurrentRoom()));
  AddGameText(block);
}

void winMain::btnNewGame_Pressed(QPushButton*) {
  // Nothing changes unless the player confirms.
  if (Platform().Confirm("Are you sure you want to start a new game?", "Any unsaved progress will be lost.",
                         "New Game")) {
    StartNewGame();
  }
}

// Taking ownership destroys the previous engine, if any; every start and load passes through here.
void winMain::ReplaceGame(std::unique_ptr<GameLogicExtended> game) { mGame = std::move(game); }

void winMain::StartNewGame() {
  ReplaceGame(std::make_unique<GameLogicExtended>());
  // Clearing the output first lets AddGameText see an empty document and insert the intro without
  // two leading line ends.
  mTxtGameOutput->clear();
  mTxtCommandInput->clear();
  // Input and submit are re-enabled whatever state the finished game left them in.
  mTxtCommandInput->setEnabled(true);
  mBtnSubmit->setEnabled(true);
  DisplayIntroduction();
  UpdateStatusDisplay();
  mTxtCommandInput->setFocus();
}

void winMain::UpdateStatusDisplay() {
  const QString room = FromEngine(world::RoomDisplayName(mGame->GetCurrentRoom()));
  mLblStatus->setText(display::ForLabel("Location: " + room));

  const QString list = FromEngine(mGame->GetInventoryList());
  const std::int64_t count = mGame->GetInventoryCount();
  // The engine's empty-inventory sentence, matched ignoring case, becomes a fixed label regardless
  // of the count; any other list gets its count in front, e.g. count 2 with "key, badge" reads
  // "Inventory (2): key, badge".
  if (list.compare("Your inventory is empty.", Qt::CaseInsensitive) == 0) {
    mLblInventory->setText("Inventory (0): Empty");
  } else {
    mLblInventory->setText(display::ForLabel("Inventory (" + QString::number(count) + "): " + list));
  }

  // Lore text is shown as the engine words it, passed through the label formatting.
  mLblLoreStatus->setText(display::ForLabel(FromEngine(mGame->GetLoreStatus())));
}
