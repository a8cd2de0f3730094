// Saving and loading through the dialogs, and the quick save.
#include <sys/resource.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>

#include "tests/window/window_fixture.h"

namespace {

// Each test gets its own temporary folder, so save files never outlive the test or collide with
// another test's files.
class Saving : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Asserting in SetUp stops the test before any path inside an invalid folder is used.
    ASSERT_TRUE(dir.isValid());
  }
  QString PathOf(const QString& name) const { return QDir(dir.path()).filePath(name); }

  QTemporaryDir dir;
};

// Exposes the real engine's protected room, ended flag and inventory, so a test can build the game
// state it saves.
struct Roomed : GameLogicExtended {
  using GameEngine::mCurrentRoom;
  using GameEngine::mGameEnded;
  using GameEngine::mPlayerInventory;
};

TEST_F(Saving, SaveWritesTheEnginesTextExactlyAndReplacesTheFile) {
  Script();
  platform.savePath = PathOf("game.json");
  // The old text is longer than the new one, so a file that was overwritten in place without
  // truncation would keep a tail of it.
  WriteFile(platform.savePath, "an older and much longer save text than the new one");

  QTest::mouseClick(window->btnSave(), Qt::LeftButton);

  ASSERT_EQ(platform.saveQuestions.size(), 1u);
  EXPECT_EQ(platform.saveQuestions[0].title, "Save Vantrelle Game");
  EXPECT_EQ(platform.saveQuestions[0].suggestedName, "kestrova_save");
  EXPECT_EQ(platform.saveQuestions[0].filter, FileTypeGroup1::Json());
  // The scripted engine's save text is its saveText followed by "running"; the quick save test
  // shows the same with "second". The file holds exactly that, with nothing appended.
  EXPECT_EQ(ReadFile(platform.savePath), QByteArray("{\"scripted\":true}running"));  // no line end after it
  // The output names only the file name, not the full chosen path.
  EXPECT_TRUE(Output().endsWith("\n\n=== GAME SAVED ===\nGame saved successfully to: game.json"));
  EXPECT_TRUE(platform.messages.isEmpty());
  // A successful save leaves the view following the end.
  EXPECT_FALSE(WinMainProbe::ManuallyScrolled(*window));
}

TEST_F(Saving, ASaveTextThatCouldNotBeMadeIsAFailedSaveAndKeepsTheEarlierFiles) {
  // An engine whose writer fails the given way.
  struct FailingWriter : ScriptedGame {
    std::function<std::string()> write;
    // Each case decides here what the engine's writer returns or throws.
    std::string SerializeGameState() override { return write(); }
  };
  const struct {
    const char* failure;
    std::function<std::string()> write;
    QString reason;
  } cases[] = {
      {"the empty text, the writer's own failure", [] { return std::string(); },
       "The game could not be written as a save text"},
      {"out of memory", []() -> std::string { throw std::bad_alloc(); }, "Not enough memory to save the game"},
      {"too long a text", []() -> std::string { throw std::length_error("basic_string::_M_create"); },
       "Not enough memory to save the game"},
      {"a fault of the engine", []() -> std::string { throw std::out_of_range("no such room"); }, "no such room"},
  };
  platform.savePath = PathOf("game.json");
  WriteFile(platform.savePath, "the earlier save");
  // The quick save folder is made first, so the earlier quick save really exists and can be
  // checked after each case.
  ASSERT_TRUE(QDir().mkpath(QuickSaveFolder()));
  WriteFile(QuickSavePath(), "the earlier quick save");

  for (const auto& c : cases) {
    SCOPED_TRACE(c.failure);
    auto game = std::make_unique<FailingWriter>();
    game->write = c.write;
    // The reply contains "trust", one of the words that trigger the automatic quick save.
    game->replies = {"Your trust grows."};
    WinMainProbe::Game(*window) = std::move(game);
    platform.messages.clear();
    // Clearing the output per case lets the save error be compared exactly, with no separator in
    // front of it.
    window->txtGameOutput()->clear();

    QTest::mouseClick(window->btnSave(), Qt::LeftButton);
    EXPECT_EQ(platform.messages, QStringList{"Error saving game: " + c.reason});
    EXPECT_EQ(Output(), "ERROR: Failed to save game - " + c.reason);

    Type("quicksave");
    // A quick save typed by name reports its failure in the output only.
    EXPECT_TRUE(Output().endsWith("\n\nERROR: Failed to create quick save - " + c.reason)) << Output().toStdString();
    Type("talk to jace");  // the automatic quick save stays silent
    EXPECT_TRUE(Output().endsWith("> talk to jace\n\nYour trust grows.")) << Output().toStdString();
    // Only the dialog save raised a message box; neither kind of quick save added one.
    EXPECT_EQ(platform.messages.size(), 1);

    // Neither the dialog save nor either quick save replaced the files that were already there.
    EXPECT_EQ(ReadFile(platform.savePath), QByteArray("the earlier save"));
    EXPECT_EQ(ReadFile(QuickSavePath()), QByteArray("the earlier quick save"));
  }
}

TEST_F(Saving, OnlyARegularFileIsReplacedAndALinkToOneIsFollowed) {
  Script();
  // A pipe stands for every kind of file that is not a regular one: a device, a socket.
  const QString pipe = PathOf("pipe");
  // mkfifo creates a named pipe that only the owner can read and write.
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString pipeLink = PathOf("pipe link.json");
  ASSERT_TRUE(QFile::link(pipe, pipeLink));
  // lstat does not follow links, so this confirms the pipe itself is still a pipe and was not
  // replaced by a regular file.
  const auto isPipe = [](const QString& path) {
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
  };

  // The pipe is refused both when chosen directly and when reached through a link.
  for (const QString& chosen : {pipe, pipeLink}) {
    SCOPED_TRACE(chosen.toStdString());
    platform.messages.clear();
    platform.savePath = chosen;
    QTest::mouseClick(window->btnSave(), Qt::LeftButton);
    EXPECT_EQ(platform.messages, QStringList{"Error saving game: Not a regular file"});
    EXPECT_TRUE(Output().endsWith("\n\nERROR: Failed to save game - Not a regular file"));
    EXPECT_TRUE(isPipe(pipe));
  }
  // The refused save also left the link itself in place.
  EXPECT_EQ(QFileInfo(pipeLink).symLinkTarget(), pipe);

  // The quick save's place is refused the same way.
  ASSERT_TRUE(QDir().mkpath(QuickSaveFolder()));
  // The quick save path is made a link to the pipe.
  ASSERT_TRUE(QFile::link(pipe, QuickSavePath()));
  window->txtGameOutput()->clear();
  Type("quicksave");
  // The output was cleared, so the error is the whole output.
  EXPECT_EQ(Output(), "ERROR: Failed to create quick save - Not a regular file");
  EXPECT_TRUE(isPipe(pipe));

  // A link to a save is followed: the save behind it gets the new text, and the link stays.
  platform.messages.clear();
  const QString target = PathOf("real save.json");
  WriteFile(target, "the earlier save");
  platform.savePath = PathOf("link.json");
  ASSERT_TRUE(QFile::link(target, platform.savePath));
  QTest::mouseClick(window->btnSave(), Qt::LeftButton);
  EXPECT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
  EXPECT_TRUE(Output().endsWith("Game saved successfully to: link.json"));
  // The new text went to the file the link points at.
  EXPECT_EQ(ReadFile(target), QByteArray("{\"scripted\":true}running"));
  // The link was not replaced by a regular file.
  EXPECT_EQ(QFileInfo(platform.savePath).symLinkTarget(), target);
}

TEST_F(Saving, CancelledDialogsChangeNothing) {
  Script();
  const QString before = Output();
  // An empty path is how the platform stub reports a cancelled dialog.
  platform.savePath.clear();
  QTest::mouseClick(window->btnSave(), Qt::LeftButton);
  platform.openPath.clear();
  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  platform.openPath = PathOf("missing.json");
  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  // A chosen file that does not exist is dropped before any confirmation is asked.
  EXPECT_TRUE(platform.confirmations.empty());  // no file: no question

  platform.openPath = PathOf("there.json");
  WriteFile(platform.openPath, "{}");
  platform.confirmAnswer = false;
  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  ASSERT_EQ(platform.confirmations.size(), 1u);
  EXPECT_EQ(platform.confirmations[0].message, "Load saved game?");
  EXPECT_EQ(platform.confirmations[0].explanation,
            "This will replace your current game progress. Any unsaved progress will be lost.");
  EXPECT_EQ(platform.confirmations[0].action, "Load Game");
  // Each of the three load clicks opened the file dialog, including the cancelled one and the
  // missing file.
  ASSERT_EQ(platform.openQuestions.size(), 3u);
  EXPECT_EQ(platform.openQuestions[0].title, "Load Vantrelle Save File");
  EXPECT_EQ(platform.openQuestions[0].filter, FileTypeGroup1::Json());

  EXPECT_EQ(Output(), before);
  EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(Saving, AFailingWriteIsReportedAndKeepsThePreviousFile) {
  ScriptedGame& game = Script();
  // 4096 bytes is well past the 100-byte file size limit set below, so the write must be cut
  // short.
  game.saveText = std::string(4096, 'x');

  // A parent that is a regular file cannot hold the save.
  WriteFile(PathOf("plain"), "");
  platform.savePath = PathOf("plain/game.json");
  QTest::mouseClick(window->btnSave(), Qt::LeftButton);
  ASSERT_EQ(platform.messages.size(), 1);
  const QString prefix = "Error saving game: ";
  ASSERT_TRUE(platform.messages[0].startsWith(prefix));
  // The reason comes from the platform and varies, so it is read from the message box and then
  // expected in the output.
  const QString error = platform.messages[0].mid(prefix.size());
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(Output().endsWith("\n\nERROR: Failed to save game - " + error));

  // A write cut short (the disk full) must not replace the good file with a truncated one.
  platform.savePath = PathOf("good.json");
  WriteFile(platform.savePath, "the previous save");
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  small.rlim_cur = 100;
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it makes
  // the write fail with EFBIG instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  QTest::mouseClick(window->btnSave(), Qt::LeftButton);
  // The limit and the handler are restored straight after the click, before any assertion can stop
  // the test with the small limit still set.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(ReadFile(platform.savePath), QByteArray("the previous save"));
  ASSERT_EQ(platform.messages.size(), 2);
  // The system's reason, not Qt's placeholder.
  EXPECT_EQ(platform.messages[1], prefix + QString::fromLocal8Bit(std::strerror(EFBIG)));
  EXPECT_TRUE(Output().endsWith("ERROR: Failed to save game - " + platform.messages[1].mid(prefix.size())));
  // Only the two files the test made remain, so the failed save left nothing else behind in the
  // folder.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"good.json", "plain"}));  // no leftovers
}

TEST_F(Saving, ARefusedOrUnreadableFileLeavesTheRunningGame) {
  ScriptedGame& game = Script();
  game.mCurrentRoom = "medbay";
  WinMainProbe::UpdateStatusDisplay(*window);
  const QString labelsBefore = window->lblStatus()->text() + window->lblInventory()->text();
  window->txtCommandInput()->setText("typed");

  platform.openPath = PathOf("refused.json");
  // Text that is not a save is refused with the fixed format message.
  WriteFile(platform.openPath, "this is not a save");
  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  EXPECT_EQ(platform.messages, QStringList{"Error: Invalid save file format or corrupted save data."});
  EXPECT_TRUE(Output().endsWith("\n\nERROR: Failed to load save file - invalid format"));

  // The folder passes the existence check but fails when read, so the platform's reason is
  // reported.
  platform.openPath = dir.path();  // a folder exists but cannot be read as a file
  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  ASSERT_EQ(platform.messages.size(), 2);
  const QString prefix = "Error loading game: ";
  ASSERT_TRUE(platform.messages[1].startsWith(prefix));
  EXPECT_TRUE(Output().endsWith("\n\nERROR: Failed to load game - " + platform.messages[1].mid(prefix.size())));

  // The running engine, the labels and the typed text all survive both failures.
  EXPECT_EQ(WinMainProbe::Game(*window).get(), &game);
  EXPECT_EQ(window->lblStatus()->text() + window->lblInventory()->text(), labelsBefore);
  EXPECT_EQ(window->txtCommandInput()->text(), "typed");
}

TEST_F(Saving, QuickloadWithoutAQuickSaveOrWithARefusedOne) {
  ScriptedGame& game = Script();
  const QString before = Output();
  Type("quickload");
  EXPECT_EQ(platform.messages, QStringList{"No quick save found or save file corrupted."});
  EXPECT_EQ(Output(), before);
  // The folder was never created, so the test also starts with no quick save at all.
  EXPECT_FALSE(QDir(QuickSaveFolder()).exists());  // loading never creates the folder

  QDir().mkpath(QuickSaveFolder());
  // Valid JSON that is not a save is refused just like a missing quick save.
  WriteFile(QuickSavePath(), "{\"nothing\":1}");
  // Mixed case still reaches the quickload command.
  Type("QuickLoad");
  EXPECT_EQ(platform.messages.size(), 2);
  EXPECT_EQ(platform.messages[1], "No quick save found or save file corrupted.");
  EXPECT_EQ(Output(), before);
  EXPECT_EQ(WinMainProbe::Game(*window).get(), &game);
  // The refused quickload never sends the command on to the engine.
  EXPECT_TRUE(game.linesReceived.empty());

  // A quick save that cannot be read reports the platform's reason.
  QFile::remove(QuickSavePath());
  // A folder at the file's path makes the read fail.
  QDir().mkpath(QuickSavePath());
  Type("quickload");
  ASSERT_EQ(platform.messages.size(), 3);
  EXPECT_TRUE(platform.messages[2].startsWith("Error loading quick save: "));
  EXPECT_GT(platform.messages[2].size(), QString("Error loading quick save: ").size());
  EXPECT_EQ(Output(), before);
  EXPECT_EQ(WinMainProbe::Game(*window).get(), &game);
}

TEST_F(Saving, QuicksaveGoesToTheApplicationDataFolder) {
  // The tests run in a home of their own.
  ASSERT_TRUE(QuickSavePath().startsWith(QDir::homePath()));
  ScriptedGame& game = Script();
  Type("quicksave");
  // Each quick save replaces the previous file with the engine's current text.
  EXPECT_EQ(ReadFile(QuickSavePath()), QByteArray("{\"scripted\":true}running"));
  game.saveText = "second";
  Type("quicksave");
  EXPECT_EQ(ReadFile(QuickSavePath()), QByteArray("secondrunning"));
  EXPECT_TRUE(platform.messages.isEmpty());

  // A quick save asked for by name that cannot be written says so, with the reason, and claims
  // nothing; no message box interrupts.
  QDir(QuickSaveFolder()).removeRecursively();
  // A file where the folder belongs makes creating the folder fail.
  WriteFile(QuickSaveFolder(), "a file where the folder belongs");
  Type("quicksave");
  EXPECT_TRUE(platform.messages.isEmpty());
  const QString failed = "\n\nERROR: Failed to create quick save - ";
  ASSERT_TRUE(Output().contains(failed)) << Output().right(200).toStdString();
  EXPECT_GT(Output().size(), Output().lastIndexOf(failed) + failed.size());  // a reason follows
  EXPECT_FALSE(Output().endsWith("=== QUICK SAVE CREATED ==="));
  // Removing the file lets the next case create the folder again.
  QFile::remove(QuickSaveFolder());

  // A directory where the file belongs fails the same way.
  QDir().mkpath(QuickSavePath());
  window->txtGameOutput()->clear();
  Type("quicksave");
  EXPECT_TRUE(Output().startsWith("ERROR: Failed to create quick save - ")) << Output().toStdString();
  EXPECT_GT(Output().size(), QString("ERROR: Failed to create quick save - ").size());

  // The automatic quick save stays silent when it fails.
  game.replies = {"Your trust grows."};
  window->txtGameOutput()->clear();
  Type("talk to jace");
  // The failed automatic quick save adds nothing to the output after the reply.
  EXPECT_EQ(Output(), "> talk to jace\n\nYour trust grows.");
  EXPECT_TRUE(platform.messages.isEmpty());
}

TEST_F(Saving, SaveThenLoadRestoresTheGame) {
  auto owned = std::make_unique<Roomed>();
  owned->mCurrentRoom = "medbay";
  owned->mPlayerInventory.Set("toolkit", true);
  WinMainProbe::Game(*window) = std::move(owned);
  // The dialog save and the dialog load use the same file.
  platform.savePath = platform.openPath = PathOf("round.json");
  QTest::mouseClick(window->btnSave(), Qt::LeftButton);
  ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();

  QTest::mouseClick(window->btnNewGame(), Qt::LeftButton);
  ASSERT_EQ(window->lblStatus()->text(), "Location: Cryo bay");
  window->txtCommandInput()->setText("typed");
  // Disabling the field and button here shows that a load enables them again.
  window->txtCommandInput()->setEnabled(false);  // as after a game over
  window->btnSubmit()->setEnabled(false);
  const auto lastCommand = WinMainProbe::LastCommandTime(*window);

  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);

  ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
  const QString room = QString::fromStdString(WinMainProbe::Game(*window)->GetRoomDescription("medbay"));
  // A new game clears the output, so the load's report and the room are the whole output.
  EXPECT_EQ(Output(), "=== GAME LOADED ===\nGame loaded successfully from: round.json\n\n\nCurrent Status:\n\n" + room);
  EXPECT_EQ(window->lblStatus()->text(), "Location: Medbay");
  EXPECT_EQ(window->lblInventory()->text(), "Inventory (1): toolkit");
  EXPECT_EQ(window->txtCommandInput()->text(), "");
  EXPECT_TRUE(window->txtCommandInput()->isEnabled());
  EXPECT_TRUE(window->btnSubmit()->isEnabled());
  EXPECT_EQ(window->focusWidget(), window->txtCommandInput());
  // A load through the dialog leaves the time of the last command as it was.
  EXPECT_EQ(WinMainProbe::LastCommandTime(*window), lastCommand);
}

TEST_F(Saving, QuickloadRestoresTheQuickSavedGame) {
  auto owned = std::make_unique<Roomed>();
  owned->mCurrentRoom = "engineering";
  WinMainProbe::Game(*window) = std::move(owned);
  Type("quicksave");
  QTest::mouseClick(window->btnNewGame(), Qt::LeftButton);
  // A stale command time and a set scrolling record show that typing quickload refreshes both.
  WinMainProbe::LastCommandTime(*window) = QDateTime::currentDateTime().addSecs(-100);
  WinMainProbe::ManuallyScrolled(*window) = true;

  Type("quickload");

  ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
  const QString room = QString::fromStdString(WinMainProbe::Game(*window)->GetRoomDescription("engineering"));
  EXPECT_EQ(Output(), "=== QUICK SAVE LOADED ===\n\n" + room);
  EXPECT_EQ(window->lblStatus()->text(), "Location: Engineering");
  EXPECT_EQ(window->txtCommandInput()->text(), "");
  // The command was just sent: its time is the last command's, and the view follows the end.
  EXPECT_LT(WinMainProbe::LastCommandTime(*window)->secsTo(QDateTime::currentDateTime()), 5);
  EXPECT_FALSE(WinMainProbe::ManuallyScrolled(*window));
  EXPECT_EQ(window->focusWidget(), window->txtCommandInput());
}

TEST_F(Saving, AnEndedGameLoadsPlayableUntilTheNextReply) {
  auto owned = std::make_unique<Roomed>();
  owned->mCurrentRoom = "escape_bay";
  // The saved game has already ended.
  owned->mGameEnded = true;
  WinMainProbe::Game(*window) = std::move(owned);
  Type("quicksave");
  QTest::mouseClick(window->btnNewGame(), Qt::LeftButton);

  Type("quickload");
  ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
  // A loaded ended game still enables input.
  EXPECT_TRUE(window->txtCommandInput()->isEnabled());
  Type("look");
  // The engine still reports the game as ended, so the first reply after the load ends it again.
  EXPECT_TRUE(Output().contains("\n\n\n=== GAME OVER ===\n"));
  EXPECT_FALSE(window->txtCommandInput()->isEnabled());
}

}  // namespace

TEST_F(Saving, ASaveFileWithAByteOrderMarkLoads) {
  // Editors on some systems put a UTF-8 byte-order mark in front of the text.
  GameLogicExtended source;
  // Taking the torch gives the save one item, which the label must show after the load.
  source.ProcessCommand("take plasma torch");
  platform.openPath = PathOf("edited.json");
  // The bytes EF BB BF are the UTF-8 byte-order mark that such an editor writes.
  WriteFile(platform.openPath, QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(source.SerializeGameState()));
  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  EXPECT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
  EXPECT_EQ(window->lblInventory()->text(), "Inventory (1): plasma torch");
}
