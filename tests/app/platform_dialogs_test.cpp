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
#include <stdexcept>
#include <string>
#include <vector>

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

// A person at the save dialog: each time the dialog comes, types the next of `names` and presses
// Save, and cancels it once out of names; answers every replace question with `replace` and
// every message with OK.
struct PersonAtTheSaveDialog {
  QStringList names;
  bool replace = false;
  std::function<void()> whileAsked;  // runs while a replace question is open, before the answer
  QStringList boxes;                 // the texts of the message boxes, in the order they came
  int askedByTheFileDialog = 0;      // those the file dialog itself showed
  int dialogs = 0;                   // times the file dialog came

  // What AskSaveFile answers in the folder `dir`.
  QString Save(const QString& dir) {
    RememberDialogFolder(QDir(dir).filePath("earlier.json"));
    bool open = false, pressed = false, answeredInside = false;
    int polls = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        boxes << box->text();
        if (qobject_cast<QFileDialog*>(box->parentWidget())) {
          ++askedByTheFileDialog;
          answeredInside = true;
        }
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
          if (whileAsked) whileAsked();
          (replace ? yes : box->button(QMessageBox::No))->click();
        } else {
          box->accept();
        }
        return;
      }
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) return;
      if (!open) {  // it has come (again)
        open = true;
        pressed = answeredInside = false;
        polls = 0;
        QObject::connect(dialog, &QDialog::finished, [&] { open = false; });
        ++dialogs;
      }
      // Out of names, still open after its own question, or a name it would not take: cancelled.
      if (dialogs > int(names.size()) || (pressed && (answeredInside || ++polls > 200))) {
        dialog->reject();
        return;
      }
      if (pressed) return;
      // The dialog fills in its suggested name once it has read the folder: type until the name
      // stays, then press Save.
      auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(field, nullptr);
      const QString& name = names[dialogs - 1];
      if (field->text() != name) {
        // Typing happens with the field focused, which drops a file the dialog had selected.
        QApplication::setActiveWindow(dialog);
        field->setFocus();
        field->setText(name);
        polls = 0;
      } else if (++polls == 5) {
        pressed = true;
        polls = 0;
        // Queued, as the Save button's click is: a question of the dialog's own runs in its loop.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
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

// One question, asked about the file that will be written and only when it exists; "No" goes back
// to the dialog for another name.
TEST(PlatformDialogs, OneReplaceQuestionAboutTheFileWrittenAndNoGoesBackToTheDialog) {
  const struct {
    const char* typed;
    std::vector<const char*> existing;  // files already there
    const char* written;                // the file chosen; asked about when it is among them
  } cases[] = {
      {"kestrova_save", {"kestrova_save.json"}, "kestrova_save.json"},
      {"kestrova_save", {"kestrova_save"}, "kestrova_save.json"},
      {"name.", {"name.json"}, "name.json"},
      {"name.json.", {"name.json"}, "name.json"},
      {"x.v2", {"x.v2.json"}, "x.v2.json"},
      {"plain 2.5", {"plain 2.5"}, "plain 2.5.json"},
      {"plain 2.5", {"plain 2.5", "plain 2.5.json"}, "plain 2.5.json"},
      {"game.sav", {"game.sav", "game.sav.json"}, "game.sav.json"},
      {"A.JSON", {}, "A.JSON"},
  };
  for (const auto& c : cases) {
    for (bool replace : {false, true}) {
      SCOPED_TRACE(std::string(c.typed) + (replace ? ", replace" : ", keep"));
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      bool asked = false;
      for (const char* name : c.existing) {
        WriteFile(QDir(dir.path()).filePath(name), "the earlier save");
        asked = asked || QString(name) == c.written;
      }
      PersonAtTheSaveDialog person;
      person.names = {c.typed, "another name"};
      person.replace = replace;
      const QString saved = person.Save(dir.path());

      EXPECT_EQ(person.boxes.join('|').toStdString(), asked ? ReplaceQuestion(c.written).toStdString() : "");
      EXPECT_EQ(person.askedByTheFileDialog, 0);
      const bool wentBack = asked && !replace;
      EXPECT_EQ(person.dialogs, wentBack ? 2 : 1);
      EXPECT_EQ(saved.toStdString(),
                QDir(dir.path()).filePath(wentBack ? "another name.json" : c.written).toStdString());
      for (const char* name : c.existing) EXPECT_EQ(ReadFile(QDir(dir.path()).filePath(name)), "the earlier save");
    }
  }
}

// A name beginning with a dot would be a hidden file the Load dialog does not show.
TEST(PlatformDialogs, AHiddenNameIsRefusedWithAMessageAndTheDialogComesBack) {
  for (const char* typed : {".json", "...", ".JSON", "..json", ".secret"}) {
    SCOPED_TRACE(typed);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PersonAtTheSaveDialog person;
    person.names = {typed, "visible"};
    EXPECT_EQ(person.Save(dir.path()), QDir(dir.path()).filePath("visible.json"));
    ASSERT_EQ(person.boxes.size(), 1);
    EXPECT_TRUE(person.boxes[0].startsWith("A save's name cannot begin with a dot")) << person.boxes[0].toStdString();
    EXPECT_EQ(person.dialogs, 2);
  }
}

// Another program swaps the file for a link while the replace question is open: the file behind
// the link was never asked about, so nothing is chosen.
TEST(PlatformDialogs, AFileChangedWhileTheQuestionIsOpenIsRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString swap = QDir(dir.path()).filePath("swap.json");
  const QString victim = QDir(dir.path()).filePath("victim.txt");
  WriteFile(victim, "not a save");

  // A link that was there when asked is what the player agreed to: it stays a good answer.
  ASSERT_TRUE(QFile::link("victim.txt", swap));
  PersonAtTheSaveDialog agreesToTheLink;
  agreesToTheLink.names = {"swap"};
  agreesToTheLink.replace = true;
  EXPECT_EQ(agreesToTheLink.Save(dir.path()), swap);

  ASSERT_TRUE(QFile::remove(swap));
  WriteFile(swap, "the earlier save");
  PersonAtTheSaveDialog person;
  person.names = {"swap"};
  person.replace = true;
  person.whileAsked = [&] {
    QFile::remove(swap);
    QFile::link("victim.txt", swap);
  };
  try {
    const QString chosen = person.Save(dir.path());
    ADD_FAILURE() << "chose " << chosen.toStdString();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "swap.json was changed while you were asked whether to replace it");
  }
  EXPECT_EQ(person.boxes, QStringList{ReplaceQuestion("swap.json")});
  EXPECT_EQ(ReadFile(victim), "not a save");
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
