// Files a player may hand in that are no honest save: too large, built to stall the layout, or
// more than the memory can take. None may freeze the window or end the running game.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTextDocument>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "tests/window/allocation_failure.h"
#include "tests/window/window_fixture.h"
#include "window/display_text.h"
#include "window/text_file.h"

namespace {

// A save text that the engine accepts, standing in a room with the given name.
QByteArray SaveInRoom(const QString& room) {
  GameLogicExtended source;
  std::string text = source.SerializeGameState();
  const std::string from = "\"currentRoom\":\"cryo_bay\"";
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos);
  text.replace(at, from.size(), "\"currentRoom\":\"" + room.toStdString() + "\"");
  return QByteArray::fromStdString(text);
}

// The longest stretch of the text without a blank, line end or zero-width space.
qsizetype LongestUnbrokenRun(const QString& text) {
  qsizetype longest = 0, run = 0;
  for (QChar c : text) {
    run = (c == ' ' || c == '\n' || c.unicode() == 0x200B) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// While a reader waits on the pipe, opens its writing end for a moment every two seconds, so that
// a reader that blocked fails its test rather than hanging the run.
class PipeWatch {
 public:
  explicit PipeWatch(const QString& pipe)
      : mPath(QFile::encodeName(pipe)), mThread([this] {
          std::unique_lock lock(mMutex);
          while (!mDone.wait_for(lock, std::chrono::seconds(2), [this] { return mFinished; })) {
            // Opening the writing end without blocking succeeds only while a reader has it open.
            const int writer = ::open(mPath.constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
              mReaderBlocked = true;
              ::close(writer);
            }
          }
        }) {}
  ~PipeWatch() {
    {
      std::lock_guard lock(mMutex);
      mFinished = true;
    }
    mDone.notify_one();
    mThread.join();
  }
  PipeWatch(const PipeWatch&) = delete;
  PipeWatch& operator=(const PipeWatch&) = delete;
  bool ReaderBlocked() const { return mReaderBlocked; }

 private:
  const QByteArray mPath;
  std::mutex mMutex;
  std::condition_variable mDone;
  bool mFinished = false;
  std::atomic<bool> mReaderBlocked{false};
  std::thread mThread;
};

class HostileFiles : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(QuickSaveFolder()));
  }
};

TEST_F(HostileFiles, AFileLargerThanAnySaveIsRefusedBeforeItIsRead) {
  ScriptedGame& game = Script();
  const QString before = Output();
  const QString tooLarge = "The file is larger than any saved game";

  // Valid in every other way: only its size gives it away.
  const QByteArray save = SaveInRoom(QString(textfile::kMaxSaveBytes, 'A'));
  ASSERT_GT(save.size(), textfile::kMaxSaveBytes);
  WriteFile(QuickSavePath(), save);
  Type("quickload");
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Error loading quick save: " + tooLarge))
      << platform.messages[0].toStdString();
  EXPECT_EQ(Output(), before);

  QTemporaryDir dir;
  platform.openPath = QDir(dir.path()).filePath("huge.json");
  WriteFile(platform.openPath, save);
  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  ASSERT_EQ(platform.messages.size(), 2);
  EXPECT_TRUE(platform.messages[1].startsWith("Error loading game: " + tooLarge));
  EXPECT_TRUE(Output().endsWith("ERROR: Failed to load game - " + platform.messages[1].mid(20)));
  EXPECT_EQ(WinMainProbe::Game(*window).get(), &game);

  // A device never ends: it is refused rather than read until the memory runs out.
  platform.openPath = "/dev/zero";
  QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  ASSERT_EQ(platform.messages.size(), 3);
  EXPECT_EQ(platform.messages[2], "Error loading game: Not a regular file");
  platform.messages.removeLast();

  // One byte under the limit still loads.
  const QByteArray largest =
      SaveInRoom(QString(textfile::kMaxSaveBytes - (save.size() - textfile::kMaxSaveBytes) - 1, 'A'));
  ASSERT_EQ(largest.size(), textfile::kMaxSaveBytes - 1);
  WriteFile(QuickSavePath(), largest);
  Type("quickload");
  EXPECT_EQ(platform.messages.size(), 2);
  EXPECT_NE(WinMainProbe::Game(*window).get(), &game);
}

TEST_F(HostileFiles, APipeInTheSavesPlaceIsRefusedWithoutWaitingForIt) {
  ScriptedGame& game = Script();
  QTemporaryDir dir;
  const QString pipe = QDir(dir.path()).filePath("pipe.json");
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString link = QDir(dir.path()).filePath("link.json");
  ASSERT_TRUE(QFile::link(pipe, link));
  ASSERT_TRUE(QFile::link(pipe, QuickSavePath()));
  {
    PipeWatch watch(pipe);
    platform.openPath = pipe;
    QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
    platform.openPath = link;
    QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
    Type("quickload");
    EXPECT_FALSE(watch.ReaderBlocked());
  }
  EXPECT_EQ(platform.messages,
            (QStringList{"Error loading game: Not a regular file", "Error loading game: Not a regular file",
                         "Error loading quick save: Not a regular file"}));
  EXPECT_EQ(WinMainProbe::Game(*window).get(), &game);
}

// The limit the README promises, and a file of exactly that size is still a save.
TEST(TextFile, AFileOfTheLimitIsReadAndOneByteMoreIsRefused) {
  EXPECT_EQ(textfile::kMaxSaveBytes, 262144);
  struct Case {
    qsizetype size;
    const char* refusal;  // null: read in full
  };
  const Case cases[] = {
      {262144, nullptr},
      {262145, "The file is larger than any saved game (more than 262144 bytes)"},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const QString path = QDir(dir.path()).filePath(QString::number(c.size) + ".json");
    const QByteArray bytes(c.size, 'A');
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), c.size);
    file.close();
    try {
      const std::string read = textfile::ReadWhole(path);
      EXPECT_EQ(c.refusal, nullptr) << "read " << read.size() << " bytes";
      EXPECT_EQ(read, bytes.toStdString());
    } catch (const FileAccessError& error) {
      EXPECT_STREQ(error.what(), c.refusal);
    }
  }
}

// procfs shows its files as regular files of size 0 that read as text: one that is larger when
// read than when it was measured, as a file that grows while it is read.
TEST(TextFile, AFileThatGrowsWhileItIsReadIsRefused) {
  const QString growing = "/proc/self/maps";
  struct stat status {};
  if (::stat(QFile::encodeName(growing).constData(), &status) != 0) GTEST_SKIP() << "no procfs here";
  ASSERT_TRUE(S_ISREG(status.st_mode));
  ASSERT_EQ(status.st_size, 0);
  ASSERT_GT(textfile::ReadWhole(growing, 1 << 20).size(), 64u);
  try {
    textfile::ReadWhole(growing, 64);
    ADD_FAILURE() << "read past the limit";
  } catch (const FileAccessError& error) {
    EXPECT_EQ(std::string(error.what()), "The file grew while it was read (to more than 64 bytes)");
  }
}

TEST_F(HostileFiles, AnUnknownRoomOfOneLongWordLoadsAndIsShownCutWithPlacesToBreak) {
  const QString room(200000, 'A');
  WriteFile(QuickSavePath(), SaveInRoom(room));
  Type("quickload");
  ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
  EXPECT_EQ(WinMainProbe::Game(*window)->GetCurrentRoom(), room.toStdString());
  EXPECT_TRUE(Output().endsWith("You are in an unknown location.")) << Output().right(100).toStdString();

  // The reply names the room; as shown, it is cut to what a block holds, and no stretch of it is
  // too long to lay out in linear time. Each command adds no more than that to the output.
  const QString before = Output();
  Type("status");
  const QString shown = Output();
  EXPECT_LE(LongestUnbrokenRun(shown), display::kLongestUnbrokenRun);
  QString added = shown.mid(before.size());
  added.remove(QChar(0x200B));
  EXPECT_TRUE(added.contains("Location: " + room.left(1000))) << added.left(200).toStdString();
  EXPECT_TRUE(added.endsWith(QChar(0x2026)));
  EXPECT_LE(added.size(), display::kMaxBlockCharacters + 20);  // the echo of the command, and the blank line

  // The labels hold no more than they could ever show, and break as the output does.
  for (QLabel* label : {window->lblStatus(), window->lblInventory(), window->lblLoreStatus()}) {
    EXPECT_LE(QString(label->text()).remove(QChar(0x200B)).size(), display::kMaxLabelCharacters);
    EXPECT_LE(LongestUnbrokenRun(label->text()), display::kLongestUnbrokenRun);
  }
  EXPECT_TRUE(window->lblStatus()->text().startsWith("Location: AAAA"));
  EXPECT_TRUE(window->lblStatus()->text().endsWith(QChar(0x2026)));
}

TEST_F(HostileFiles, ARoomOfThousandsOfEmojiIsShownCut) {
  // Each colour emoji costs the layout a picture decoding: a block shows a bounded number.
  const QString room = QString::fromUtf8("\xF0\x9F\x92\xA5").repeated(20000);
  WriteFile(QuickSavePath(), SaveInRoom(room));
  Type("quickload");
  ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
  EXPECT_EQ(WinMainProbe::Game(*window)->GetCurrentRoom(), room.toStdString());
  window->txtGameOutput()->clear();
  Type("status");
  const QString shown = Output();
  EXPECT_TRUE(shown.startsWith("> status\n\n=== GAME STATUS ==="));
  EXPECT_LE(shown.count(QChar(0xD83D)), display::kMaxCostlyCharacters);
  EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
  EXPECT_LE(window->lblStatus()->text().count(QChar(0xD83D)), display::kMaxCostlyCharacters);
}

// Lines a label's text makes (Qt breaks a label's lines at these).
qsizetype LabelLines(const QString& text) { return 1 + text.count('\n') + text.count(QChar(0x2028)); }

TEST_F(HostileFiles, ARoomOfThousandsOfLineEndsIsShownCut) {
  // Each line end was a block of the output: a save of them made every command slow and large.
  // The game keeps the room as it is; only what the window shows is cut.
  for (const QString& lineEnd : {QString("\n"), QString("\r\n"), QString("\r")}) {
    SCOPED_TRACE(lineEnd.size() == 2 ? "CR LF" : lineEnd == "\n" ? "LF" : "CR");
    const QString room = "deck" + lineEnd.repeated(20000);
    WriteFile(QuickSavePath(), SaveInRoom(room));
    Type("quickload");
    ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
    EXPECT_EQ(WinMainProbe::Game(*window)->GetCurrentRoom(), room.toStdString());

    QTextDocument* output = window->txtGameOutput()->document();
    const int before = output->blockCount();
    Type("status");
    Type("status");
    const int perStatus = (output->blockCount() - before) / 2;
    EXPECT_LE(perStatus, display::kMaxLines + 3);  // with the echo and the empty lines before it and the reply
    EXPECT_TRUE(Output().endsWith(QChar(0x2026)));
    EXPECT_TRUE(Output().contains("=== GAME STATUS ===\n\nLocation: Deck\n"));

    for (QLabel* label : {window->lblStatus(), window->lblInventory(), window->lblLoreStatus()}) {
      EXPECT_LE(LabelLines(label->text()), display::kMaxLines) << label->objectName().toStdString();
    }
    EXPECT_TRUE(window->lblStatus()->text().startsWith("Location: Deck"));
  }
}

TEST_F(HostileFiles, ThousandsOfFoundLoreEntriesFillNoLabelOrBlockBeyondItsBound) {
  // Every spelling of a lore key is an entry of its own, named in the lore label and in a line of
  // the status.
  GameLogicExtended source;
  std::string text = source.SerializeGameState();
  const std::string key = "\"loreData\":\"";
  const std::size_t at = text.find(key);
  ASSERT_NE(at, std::string::npos);
  std::string entries;
  for (int bits = 1; bits <= 2000; ++bits) {  // 0 would be the key itself, found or not later on
    std::string spelling = "maintenance";
    for (std::size_t i = 0; i < spelling.size(); ++i) {
      if (bits >> i & 1) spelling[i] = static_cast<char>(spelling[i] - 'a' + 'A');
    }
    entries += spelling + "_shafts=1|";
  }
  text.insert(at + key.size(), entries);
  WriteFile(QuickSavePath(), QByteArray::fromStdString(text));
  Type("quickload");
  ASSERT_TRUE(platform.messages.isEmpty()) << platform.messages.join('|').toStdString();
  ASSERT_TRUE(WinMainProbe::Game(*window)->GetLoreStatus().starts_with("Lore: 2000/4 (Sabotage Evidence, "));

  const QString lore = window->lblLoreStatus()->text();
  EXPECT_TRUE(lore.startsWith("Lore: 2000/4 (Sabotage Evidence, Sabotage Evidence, "));
  EXPECT_LE(QString(lore).remove(QChar(0x200B)).size(), display::kMaxLabelCharacters);
  EXPECT_TRUE(lore.endsWith(QChar(0x2026)));

  QTextDocument* output = window->txtGameOutput()->document();
  const int before = output->blockCount();
  Type("status");
  EXPECT_LE(output->blockCount() - before, display::kMaxLines + 3);
  EXPECT_TRUE(Output().contains("Hidden Lore Discovered: 2000/4\n- Sabotage Evidence: "));
}

TEST_F(HostileFiles, RunningOutOfMemoryWhileReadingKeepsTheRunningGame) {
  ScriptedGame& game = Script();
  const QByteArray save = SaveInRoom(QString(150000, 'A'));
  WriteFile(QuickSavePath(), save);
  QTemporaryDir dir;
  platform.openPath = QDir(dir.path()).filePath("big.json");
  WriteFile(platform.openPath, save);
  {
    ScopedAllocationFailure full(100000);
    Type("quickload");
    QTest::mouseClick(window->btnLoad(), Qt::LeftButton);
  }
  ASSERT_EQ(platform.messages.size(), 2);
  EXPECT_EQ(platform.messages[0], "Error loading quick save: Not enough memory to read the file");
  EXPECT_EQ(platform.messages[1], "Error loading game: Not enough memory to read the file");
  EXPECT_EQ(WinMainProbe::Game(*window).get(), &game);
  Type("look");
  EXPECT_EQ(game.linesReceived, std::vector<std::string>{"look"});
}

}  // namespace
