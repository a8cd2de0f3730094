// Saving and loading through the file dialogs, and the quick save at its fixed place.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>

#include "file_type.h"
#include "line_end.h"
#include "platform.h"
#include "text_file.h"
#include "winMain.h"

namespace {

QString MessageOf(const std::exception& error) { return QString::fromUtf8(error.what()); }

// The folder that holds the quick save's sub-folder: application data, else documents.
QString QuickSaveBaseFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (base.isEmpty()) throw FileAccessError("No folder for the quick save");
  return base;
}

constexpr const char* kQuickSaveFolder = "Vantrelle";
constexpr const char* kQuickSaveFile = "quicksave.json";

}  // namespace

void winMain::btnSave_Pressed(QPushButton*) { SaveGame(); }

void winMain::btnLoad_Pressed(QPushButton*) { LoadGame(); }

void winMain::SaveGame() {
  try {
    const QString path = Platform().AskSaveFile("Save Vantrelle Game", "kestrova_save", FileTypeGroup1::Json());
    if (path.isEmpty()) return;
    const std::string saveText = mGame->SerializeGameState();
    textfile::WriteWhole(path, saveText);
    AddGameText("=== GAME SAVED ===" + LineEnd() + "Game saved successfully to: " + QFileInfo(path).fileName());
    ScrollToBottom();
  } catch (const std::runtime_error& error) {
    Platform().ShowMessage("Error saving game: " + MessageOf(error));
    AddGameText("ERROR: Failed to save game - " + MessageOf(error));
    ScrollToBottom();
  }
}

void winMain::LoadGame() {
  try {
    const QString path = Platform().AskOpenFile("Load Vantrelle Save File", FileTypeGroup1::Json());
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    if (!Platform().Confirm("Load saved game?",
                            "This will replace your current game progress. Any unsaved progress will be lost.",
                            "Load Game")) {
      return;
    }
    const std::string saveText = textfile::ReadWhole(path);
    auto loaded = std::make_unique<GameLogicExtended>();
    if (loaded->LoadGameState(saveText)) {
      mGame = std::move(loaded);
      mTxtGameOutput->clear();
      mTxtCommandInput->clear();
      mTxtCommandInput->setEnabled(true);
      mBtnSubmit->setEnabled(true);
      AddGameText("=== GAME LOADED ===" + LineEnd() + "Game loaded successfully from: " + QFileInfo(path).fileName());
      AddGameText(LineEnd() + "Current Status:");
      AddGameText(QString::fromStdString(mGame->GetRoomDescription(mGame->GetCurrentRoom())));
      ScrollToBottom();
      UpdateStatusDisplay();
      mTxtCommandInput->setFocus();
    } else {
      Platform().ShowMessage("Error: Invalid save file format or corrupted save data.");
      AddGameText("ERROR: Failed to load save file - invalid format");
      ScrollToBottom();
    }
  } catch (const std::runtime_error& error) {
    Platform().ShowMessage("Error loading game: " + MessageOf(error));
    AddGameText("ERROR: Failed to load game - " + MessageOf(error));
    ScrollToBottom();
  }
}

void winMain::CreateQuickSave() {
  try {
    QDir folder(QuickSaveBaseFolder());
    if (!folder.exists(kQuickSaveFolder) && !folder.mkpath(kQuickSaveFolder)) {
      throw FileAccessError("Could not create the folder " + folder.filePath(kQuickSaveFolder));
    }
    const QString path = QDir(folder.filePath(kQuickSaveFolder)).filePath(kQuickSaveFile);
    textfile::WriteWhole(path, mGame->SerializeGameState());
  } catch (const std::runtime_error&) {
    // The quick save fails silently; the game goes on.
  }
}

void winMain::LoadQuickSave() {
  try {
    const QString path = QDir(QDir(QuickSaveBaseFolder()).filePath(kQuickSaveFolder)).filePath(kQuickSaveFile);
    if (!QFileInfo::exists(path)) {
      Platform().ShowMessage("No quick save found or save file corrupted.");
      return;
    }
    const std::string saveText = textfile::ReadWhole(path);
    auto loaded = std::make_unique<GameLogicExtended>();
    if (loaded->LoadGameState(saveText)) {
      mGame = std::move(loaded);
      mTxtGameOutput->clear();
      AddGameText("=== QUICK SAVE LOADED ===");
      AddGameText(QString::fromStdString(mGame->GetRoomDescription(mGame->GetCurrentRoom())));
      UpdateStatusDisplay();
    } else {
      Platform().ShowMessage("No quick save found or save file corrupted.");
    }
  } catch (const std::runtime_error& error) {
    Platform().ShowMessage("Error loading quick save: " + MessageOf(error));
  }
}
