// Saving and loading through the file dialogs, and the quick save at its fixed place.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <new>

#include "platform/file_type.h"
#include "platform/platform.h"
#include "platform/product_name.h"
#include "platform/window_support.h"
#include "window/text_file.h"
#include "window/winMain.h"

namespace {

QString MessageOf(const std::exception& error) { return QString::fromUtf8(error.what()); }

// Why a save failed, for the player: running out of memory says so rather than naming a type.
QString SaveFailureOf(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) || dynamic_cast<const std::length_error*>(&error)) {
    return "Not enough memory to save the game";
  }
  return MessageOf(error);
}

// The engine's save text. Its writer answers the empty text when it fails: writing that would
// replace a good save with an empty file.
std::string SaveTextOf(GameLogicExtended& game) {
  std::string saveText = game.SerializeGameState();
  if (saveText.empty()) throw FileAccessError("The game could not be written as a save text");
  return saveText;
}

constexpr const char* kQuickSaveFolder = product::kDisplayName;
constexpr const char* kQuickSaveFile = "quicksave.json";

// Where the quick save lives: a sub-folder of application data, else of documents. The sub-folder
// is made only when asked for, so loading never creates it.
QString QuickSavePath(bool makeFolder) {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (base.isEmpty()) throw FileAccessError("No folder for the quick save");
  QDir folder(base);
  if (makeFolder && !folder.exists(kQuickSaveFolder) && !folder.mkpath(kQuickSaveFolder)) {
    throw FileAccessError("Could not create the folder " + folder.filePath(kQuickSaveFolder));
  }
  return QDir(folder.filePath(kQuickSaveFolder)).filePath(kQuickSaveFile);
}

// A fresh engine holding the file's game, or null when the engine refuses the text. Running out of
// memory on a hostile file is a failure to read it, not the end of the running game.
std::unique_ptr<GameLogicExtended> ReadSaveFile(const QString& path) {
  try {
    const std::string saveText = textfile::ReadWhole(path);
    auto loaded = std::make_unique<GameLogicExtended>();
    if (!loaded->LoadGameState(saveText)) return nullptr;
    return loaded;
  } catch (const std::bad_alloc&) {
    throw FileAccessError("Not enough memory to read the file");
  } catch (const std::length_error&) {
    throw FileAccessError("Not enough memory to read the file");
  }
}

}  // namespace

void winMain::btnSave_Pressed(QPushButton*) { SaveGame(); }

void winMain::btnLoad_Pressed(QPushButton*) { LoadGame(); }

void winMain::ReportFileError(const QString& boxPrefix, const QString& outputPrefix, const QString& reason) {
  Platform().ShowMessage(boxPrefix + reason);
  AddGameText(outputPrefix + reason);
  ScrollToBottom();
}

void winMain::SaveGame() {
  try {
    const QString path = Platform().AskSaveFile("Save Vantrelle Game", "kestrova_save", FileTypeGroup1::Json());
    if (path.isEmpty()) return;
    textfile::WriteWhole(path, SaveTextOf(*mGame));
    AddGameText("=== GAME SAVED ===" + LineEnd() + "Game saved successfully to: " + QFileInfo(path).fileName());
    ScrollToBottom();
  } catch (const std::exception& error) {
    ReportFileError("Error saving game: ", "ERROR: Failed to save game - ", SaveFailureOf(error));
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
    if (auto loaded = ReadSaveFile(path)) {
      ReplaceGame(std::move(loaded));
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
    ReportFileError("Error loading game: ", "ERROR: Failed to load game - ", MessageOf(error));
  }
}

std::optional<QString> winMain::CreateQuickSave() {
  try {
    textfile::WriteWhole(QuickSavePath(true), SaveTextOf(*mGame));
    return std::nullopt;
  } catch (const std::exception& error) {
    return SaveFailureOf(error);
  }
}

void winMain::LoadQuickSave() {
  try {
    const QString path = QuickSavePath(false);
    std::unique_ptr<GameLogicExtended> loaded;
    if (QFileInfo::exists(path)) loaded = ReadSaveFile(path);
    if (!loaded) {
      Platform().ShowMessage("No quick save found or save file corrupted.");
      return;
    }
    ReplaceGame(std::move(loaded));
    mTxtGameOutput->clear();
    AddGameText("=== QUICK SAVE LOADED ===");
    AddGameText(QString::fromStdString(mGame->GetRoomDescription(mGame->GetCurrentRoom())));
    UpdateStatusDisplay();
  } catch (const std::runtime_error& error) {
    Platform().ShowMessage("Error loading quick save: " + MessageOf(error));
  }
}
