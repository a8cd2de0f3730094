// The worst save files a player can hand in at the size limit: each is quick-loaded into the game
// window on the offscreen platform, then "status", "look" and "inventory" are typed; every step is
// timed until the window is painted. The figures are the slowest load and the slowest command, and
// how much the program grows over ten commands after a load.
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <fstream>

#include "bench/figures.h"
#include "bench/private_home.h"
#include "engine/game_logic_extended.h"
#include "platform/platform.h"
#include "platform/product_name.h"
#include "window/text_file.h"
#include "window/winMain.h"

namespace {

// Counts what would have been a message box; a run that sees one measured the wrong thing.
struct SilentPlatform : PlatformUi {
  int messages = 0;
  void ShowMessage(const QString&) override { ++messages; }
  bool Confirm(const QString&, const QString&, const QString&) override { return true; }
  bool ConfirmReplace(const QString&, const QString&) override { return true; }
  QString AskSaveFile(const QString&, const QString&, FileType*) override { return {}; }
  QString AskOpenFile(const QString&, FileType*) override { return {}; }
  void OpenUrl(const QString&) override {}
};

// A fresh game's save text with one member's value replaced, padded to just under the limit.
std::string SaveWith(const std::string& member, const std::string& unit) {
  GameLogicExtended source;
  std::string text = source.SerializeGameState();
  const std::string key = "\"" + member + "\":";
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return {};
  const std::size_t valueStart = at + key.size();
  const std::size_t valueEnd =
      text[valueStart] == '"' ? text.find('"', valueStart + 1) + 1 : text.find_first_of(",}", valueStart);
  std::string head = text.substr(0, valueStart), tail = text.substr(valueEnd);
  std::string value = "\"";
  const std::size_t room = static_cast<std::size_t>(textfile::kMaxSaveBytes) - head.size() - tail.size() - 2;
  while (value.size() + unit.size() <= room) value += unit;
  return head + value + "\"" + tail;
}

// A fresh game's save text with entries put at the front of one member's text, as many as fit
// just under the limit; `entry(i)` is the i-th, each ending in its "|" separator.
template <class Entry>
std::string SaveWithEntries(const std::string& member, Entry entry, bool dropLastSeparator) {
  GameLogicExtended source;
  std::string text = source.SerializeGameState();
  const std::string key = "\"" + member + "\":\"";
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return {};
  std::string entries;
  for (std::size_t i = 0;; ++i) {
    const std::string next = entry(i);
    if (text.size() + entries.size() + next.size() + 8 > static_cast<std::size_t>(textfile::kMaxSaveBytes)) break;
    entries += next;
  }
  if (dropLastSeparator && !entries.empty()) entries.pop_back();
  text.insert(at + key.size(), entries);
  return text;
}

// An inventory of many short items fills the inventory text and its label instead.
std::string SaveWithManyItems() {
  return SaveWithEntries(
      "inventoryData", [](std::size_t i) { return "item_" + std::to_string(i) + "=True|"; }, true);
}

// A found-lore list of every upper/lower-case spelling of one lore key: the engine keeps each as
// its own entry and names each in the lore label and in a line of the game status.
std::string SaveWithLoreSpellings() {
  return SaveWithEntries(
      "loreData",
      [](std::size_t bits) {
        std::string spelling = "maintenance_shafts";
        for (std::size_t i = 0, letter = 0; i < spelling.size(); ++i) {
          if (spelling[i] == '_') continue;
          if (bits >> letter++ & 1) spelling[i] = static_cast<char>(spelling[i] - 'a' + 'A');
        }
        return spelling + "=1|";
      },
      false);
}

// Inventory items whose names are line ends only, one more in each (keys must differ).
std::string SaveWithLineEndItems() {
  return SaveWithEntries(
      "inventoryData", [](std::size_t i) { return std::string(i + 1, '\n') + "=1|"; }, false);
}

// The resident memory of this process in bytes: what it holds, not what the allocator keeps
// free for later (glibc hands large freed blocks back only now and then).
double ResidentBytes() {
  malloc_trim(0);
  std::ifstream statm("/proc/self/statm");
  double pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

struct Kind {
  const char* name;
  std::string save;
};

void Run(benchmark::State& state, const Kind& kind) {
  SilentPlatform platform;
  SetPlatform(&platform);
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" + product::kDisplayName;
  QDir().mkpath(folder);
  QFile file(folder + "/quicksave.json");
  if (kind.save.empty() || !file.open(QIODevice::WriteOnly)) {
    state.SkipWithError("could not build the file");
    return;
  }
  file.write(kind.save.data(), static_cast<qint64>(kind.save.size()));
  file.close();

  winMain* window = winMain::Instance();
  window->show();
  QApplication::processEvents();
  QLineEdit* field = window->txtCommandInput();
  auto step = [&](const QString& line) {
    QTest::keyClicks(field, line);
    return figures::TimeNs([&] {
      QTest::keyClick(field, Qt::Key_Return);
      window->repaint();
    });
  };
  std::vector<double> loads, commands;
  for (auto _ : state) {
    loads.push_back(step("quickload"));
    for (const char* line : {"status", "look", "inventory", "status"}) commands.push_back(step(line));
  }
  // Growth: once loaded, ten commands that show the whole state ("status" names the room, the
  // lore and the inventory), each one painted.
  step("quickload");
  QApplication::processEvents();
  const double before = ResidentBytes();
  const int blocksBefore = window->txtGameOutput()->document()->blockCount();
  for (int i = 0; i < 10; ++i) step("status");
  QApplication::processEvents();
  const double growth = ResidentBytes() - before;
  const int blocks = window->txtGameOutput()->document()->blockCount() - blocksBefore;

  if (platform.messages != 0) state.SkipWithError("the file was refused");
  const std::string name = std::string("hostile_save_") + kind.name;
  figures::Set(name + "_growth_ten_commands", growth / (1024.0 * 1024.0), "MB");
  figures::Set(name + "_blocks_per_command", blocks / 10.0, "blocks");
  figures::Set(name + "_bytes", static_cast<double>(kind.save.size()), "bytes");
  figures::Set(name + "_load_max", *std::max_element(loads.begin(), loads.end()) / 1e6, "ms");
  figures::Set(name + "_command_max", *std::max_element(commands.begin(), commands.end()) / 1e6, "ms");
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  SetPlatform(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  PrivateHome home;
  QApplication app(argc, argv);

  // One long word of letters, of emoji (two UTF-16 units each), of a letter under piled-up accents
  // (one endless character), and many short items; a room of nothing but line ends (each one a
  // block of the output and a line of a label) and of line separators (lines inside one block),
  // items named by line ends, and thousands of found lore entries (a line of the status each); a
  // room of tabs (as many short blank lines when wrapped), of Latin and Greek letters in turn and of
  // Hebrew letters and digits in turn (a new run to shape at every change of script or direction).
  static const Kind kinds[] = {
      {"room_letters", SaveWith("currentRoom", "A")},
      {"room_emoji", SaveWith("currentRoom", "\xF0\x9F\x92\xA5")},
      {"room_accents", SaveWith("currentRoom", "\xCC\x81")},
      {"many_items", SaveWithManyItems()},
      {"room_line_ends", SaveWith("currentRoom", "\n")},
      {"room_line_separators", SaveWith("currentRoom", "\xE2\x80\xA8")},
      {"line_end_items", SaveWithLineEndItems()},
      {"lore_spellings", SaveWithLoreSpellings()},
      {"room_tabs", SaveWith("currentRoom", "\t")},
      {"room_latin_greek", SaveWith("currentRoom", "a\xCE\xB1")},
      {"room_hebrew_digits", SaveWith("currentRoom", "\xD7\x90\x31")},  // alef, 1
  };
  for (const Kind& kind : kinds) {
    benchmark::RegisterBenchmark(kind.name, [&kind](benchmark::State& s) { Run(s, kind); })
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
  }
  return figures::RunAndPrint(argc, argv);
}
