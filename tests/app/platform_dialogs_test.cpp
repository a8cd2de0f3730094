// The real dialogs of the platform layer, answered as a person would on the offscreen screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/file_type.h"
#include "platform/platform.h"

namespace {

// Runs `answer` on the modal dialog of type T as soon as it is up.
template <typename T>
void WhenModal(std::function<void(T*)> answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      answer(dialog);
    }
  });
  poll->start(10);
}

TEST(PlatformDialogs, MessageBoxesCarryTheGamesName) {
  QStringList titles;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    titles << box->windowTitle();
    box->accept();
  });
  Platform().ShowMessage("A message");
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    titles << box->windowTitle();
    box->reject();
  });
  EXPECT_FALSE(Platform().Confirm("Load saved game?", "Any unsaved progress will be lost.", "Load Game"));
  EXPECT_EQ(titles, (QStringList{"Vantrelle", "Vantrelle"}));
}

TEST(PlatformDialogs, TheSaveDialogAddsTheExtensionAndBothOpenWhereTheLastFileWas) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  RememberDialogFolder(QDir(dir.path()).filePath("earlier.json"));
  ASSERT_EQ(DialogStartFolder(), dir.path());

  QString openedIn;
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    openedIn = dialog->directory().absolutePath();
    dialog->selectFile("kestrova_save");          // the suggested name, accepted as it stands
    QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
  });
  const QString saved = Platform().AskSaveFile("Save Vantrelle Game", "kestrova_save", FileTypeGroup1::Json());
  EXPECT_EQ(openedIn, dir.path());
  EXPECT_EQ(saved, QDir(dir.path()).filePath("kestrova_save.json"));

  // The open dialog starts in the folder of that save too.
  QTemporaryDir other;
  RememberDialogFolder(QDir(other.path()).filePath("x.json"));
  RememberDialogFolder(saved);
  WhenModal<QFileDialog>([&](QFileDialog* dialog) {
    openedIn = dialog->directory().absolutePath();
    dialog->reject();
  });
  EXPECT_EQ(Platform().AskOpenFile("Load Vantrelle Save File", FileTypeGroup1::Json()), QString());
  EXPECT_EQ(openedIn, dir.path());

  // A folder that has gone is no place to start: the documents folder, or home without one.
  const QString gone = other.path();
  other.remove();
  RememberDialogFolder(QDir(gone).filePath("x.json"));
  EXPECT_NE(DialogStartFolder(), gone);
  EXPECT_TRUE(QFileInfo(DialogStartFolder()).isDir());
}

TEST(PlatformDialogs, OnlyANameWithoutExtensionGetsOne) {
  FileType* json = FileTypeGroup1::Json();
  ASSERT_NE(json, nullptr);
  const struct {
    const char* chosen;
    const char* saved;
  } cases[] = {{"/saves/game", "/saves/game.json"},
               {"/saves/game.json", "/saves/game.json"},
               {"/saves/game.txt", "/saves/game.txt"},
               {"/saves.d/game", "/saves.d/game.json"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.chosen, *json), c.saved) << c.chosen;
}

}  // namespace
