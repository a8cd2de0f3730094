// The game window's round trip on the offscreen platform: a command typed into the field and sent
// with Return, until its reply is in the output, the labels are refreshed, the automatic quick
// save is written and the window is painted; with 100 and with 100,000 blocks already shown.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "bench/figures.h"
#include "bench/private_home.h"
#include "platform/product_name.h"
#include "tests/window/win_main_probe.h"

namespace {

// Peak memory of this process so far, in MB.
double PeakMemoryMb() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
  }
  return 0;
}

// A block of about 200 characters over three lines, like a room description.
const QString kBlock = QString("You stand in the corridor. Emergency lights pulse red along the walls.\n") +
                       "Doors lead west to engineering, east to the crew quarters, south to the medbay.\n" +
                       "A sealed door to the bridge waits at the far end.";

// The status report mentions trust and puzzles, so each one also writes the quick save.
const QString kCommand = "status";

void BM_RoundTrip(benchmark::State& state) {
  const auto blocks = state.range(0);
  winMain* window = winMain::Instance();
  window->show();
  QApplication::processEvents();
  QPlainTextEdit* output = window->txtGameOutput();
  QLineEdit* field = window->txtCommandInput();
  output->clear();
  for (std::int64_t i = 0; i < blocks; ++i) WinMainProbe::AddGameText(*window, kBlock);
  QApplication::processEvents();

  std::vector<double> samples, handling, painting;  // the round trip, and its two parts
  for (auto _ : state) {
    // Typing is the player's part; the round trip starts with Return.
    QTest::keyClicks(field, kCommand);
    QApplication::processEvents();
    const int end = output->document()->characterCount() - 1;

    // Return: the echo, the engine, the reply, the labels and the quick save.
    const double a = figures::TimeNs([&] { QTest::keyClick(field, Qt::Key_Return); });
    // The frame the player sees: output, labels and field.
    const double b = figures::TimeNs([&] { window->repaint(); });
    handling.push_back(a);
    painting.push_back(b);
    samples.push_back(a + b);

    // Take the echo and the reply off again, so every round starts with the same number of blocks.
    QTextCursor tail(output->document());
    tail.setPosition(end);
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tail.removeSelectedText();
    QApplication::processEvents();
  }
  if (output->document()->blockCount() < blocks) state.SkipWithError("the output lost blocks");
  const QString quickSave = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/" +
                            product::kDisplayName + "/quicksave.json";
  if (!QFile::exists(quickSave)) state.SkipWithError("no quick save was written");
  if (blocks == 100000) figures::Set("window_peak_memory_100000_blocks", PeakMemoryMb(), "MB");
  figures::Set("window_width", window->width(), "px");
  figures::Set("window_height", window->height(), "px");
  figures::Set("window_round_trip_" + std::to_string(blocks) + "_median", figures::Median(samples) / 1e6, "ms");
  figures::Set("window_round_trip_" + std::to_string(blocks) + "_return_part", figures::Median(handling) / 1e6, "ms");
  figures::Set("window_round_trip_" + std::to_string(blocks) + "_paint_part", figures::Median(painting) / 1e6, "ms");
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_RoundTrip)->Arg(100)->Arg(100000)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  PrivateHome home;
  QApplication app(argc, argv);
  return figures::RunAndPrint(argc, argv);
}
