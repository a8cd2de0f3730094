// The real dialogs of the platform layer, answered as a person would on the offscreen screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/file_type.h"
#include "platform/platform.h"

namespace {

// Runs `answer` on the modal dialog of type T as soon as it is up; gives up after ten seconds, so a
// dialog that never comes leaves no poll behind for the next test.
template <typename T>
void WhenModal(std::function<void(T*)> answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, polls = 0]() mutable {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog || ++polls > 1000) {
      poll->stop();
      poll->deleteLater();
    }
    if (dialog) answer(dialog);
  });
  poll->start(10);
}

// A person at the save dialog: types a name and presses Save, answers every question about
// replacing a file, and cancels the dialog should it still be open after a "No".
struct PersonAtTheSaveDialog {
  bool replace = false;
  QStringList questions;         // the replace questions, in the order they came
  int askedByTheFileDialog = 0;  // those the file dialog asked while it was open
  bool stayedOpen = false;

  // What AskSaveFile answers in the folder `dir` when `name` is typed.
  QString Save(const QString& dir, const QString& name) {
    RememberDialogFolder(QDir(dir).filePath("earlier.json"));
    int steadyPolls = 0;
    bool pressedSave = false, declinedInside = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        questions << box->text();
        const bool inside = qobject_cast<QFileDialog*>(box->parentWidget()) != nullptr;
        askedByTheFileDialog += inside;
        declinedInside = inside && !replace;
        box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
      } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
        if (declinedInside) {
          stayedOpen = true;
          dialog->reject();
        } else if (!pressedSave) {
          // The dialog fills in its suggested name once it has read the folder: type until the
          // name stays, then press Save.
          auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
          ASSERT_NE(field, nullptr);
          if (field->text() != name) {
            field->setFocus();
            field->setText(name);
            steadyPolls = 0;
          } else if (++steadyPolls == 5) {
            pressedSave = true;
            // Queued, as the Save button's click is: the dialog's own question runs in its loop.
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
          }
        }
      }
    });
    poll.start(10);
    return Platform().AskSaveFile("Save Vantrelle Game", "kestrova_save", FileTypeGroup1::Json());
  }
};

QString ReplaceQuestion(const QString& fileName) { return fileName + " already exists.\nDo you want to replace it?"; }

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : "<missing>";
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

TEST(PlatformDialogs, TheSaveDialogItselfAsksAboutTheFileWithTheExtensionItAdds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString existing = QDir(dir.path()).filePath("kestrova_save.json");
  WriteFile(existing, "the earlier save");

  // "No" keeps the dialog open for another name; cancelling it then chooses nothing.
  PersonAtTheSaveDialog declines;
  EXPECT_EQ(declines.Save(dir.path(), "kestrova_save"), QString());
  EXPECT_EQ(declines.questions, QStringList{ReplaceQuestion("kestrova_save.json")});
  EXPECT_EQ(declines.askedByTheFileDialog, 1);
  EXPECT_TRUE(declines.stayedOpen);
  EXPECT_EQ(ReadFile(existing), "the earlier save");

  PersonAtTheSaveDialog agrees;
  agrees.replace = true;
  EXPECT_EQ(agrees.Save(dir.path(), "kestrova_save"), existing);
  EXPECT_EQ(agrees.questions, QStringList{ReplaceQuestion("kestrova_save.json")});
  EXPECT_EQ(agrees.askedByTheFileDialog, 1);
}

TEST(PlatformDialogs, ANameTheDialogLeavesAloneGetsTheExtensionAndItsOwnQuestion) {
  const struct {
    const char* typed;
    const char* existing;  // a file already there, or null
    bool replace;
    const char* saved;  // null when nothing is chosen
  } cases[] = {
      {"name.", "name.json", false, nullptr}, {"name.", "name.json", true, "name.json"},
      {"name.", nullptr, false, "name.json"}, {"save 1.5", nullptr, false, "save 1.5.json"},
      {"x.v2", "x.v2.json", false, nullptr},  {"game.sav", nullptr, false, "game.sav.json"},
      {"A.JSON", nullptr, false, "A.JSON"},   {"name.json.", "name.json", true, "name.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    if (c.existing) WriteFile(QDir(dir.path()).filePath(c.existing), "the earlier save");
    PersonAtTheSaveDialog person;
    person.replace = c.replace;
    const QString saved = person.Save(dir.path(), c.typed);
    EXPECT_EQ(saved.toStdString(), c.saved ? QDir(dir.path()).filePath(c.saved).toStdString() : "");
    // Asked about exactly the file that would be written, after the dialog had closed.
    EXPECT_EQ(person.questions.join('|').toStdString(), c.existing ? ReplaceQuestion(c.existing).toStdString() : "");
    EXPECT_EQ(person.askedByTheFileDialog, 0);
    if (c.existing) {
      EXPECT_EQ(ReadFile(QDir(dir.path()).filePath(c.existing)), "the earlier save");
    }
  }
}

TEST(PlatformDialogs, ASavedNameEndsInTheTypesExtension) {
  FileType* json = FileTypeGroup1::Json();
  ASSERT_NE(json, nullptr);
  const struct {
    const char* chosen;
    const char* saved;
  } cases[] = {{"/saves/game", "/saves/game.json"},
               {"/saves/game.json", "/saves/game.json"},
               {"/saves/A.JSON", "/saves/A.JSON"},
               {"/saves/game.Json", "/saves/game.Json"},
               {"/saves/game.txt", "/saves/game.txt.json"},
               {"/saves/save 1.5", "/saves/save 1.5.json"},
               {"/saves/x.v2", "/saves/x.v2.json"},
               {"/saves/name.", "/saves/name.json"},
               {"/saves/name...", "/saves/name.json"},
               {"/saves/name.json.", "/saves/name.json"},
               {"/saves/.json", "/saves/.json.json"},
               {"/saves/xjson", "/saves/xjson.json"},
               {"/saves.d/game", "/saves.d/game.json"},
               {"/saves.json/game", "/saves.json/game.json"},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(WithTypeExtension(c.chosen, *json), c.saved) << c.chosen;
}

}  // namespace
