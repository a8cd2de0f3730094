// Cost of one AddGameText when the log already holds 100 or 100,000 blocks: appending must stay
// cheap as a long game's log grows.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QPlainTextEdit>

#include "tests/window/win_main_probe.h"

namespace {

// A reply of about 200 characters over three lines, like a room description.
const QString kBlock = QString("You stand in the corridor. Emergency lights pulse red along the walls.\n") +
                       "Doors lead west to engineering, east to the crew quarters, south to the medbay.\n" +
                       "A sealed door to the bridge waits at the far end.";

void BM_AddGameText(benchmark::State& state) {
  winMain* window = winMain::Instance();
  window->show();  // opening appends the introduction
  window->txtGameOutput()->clear();
  const auto blocks = state.range(0);
  for (std::int64_t i = 0; i < blocks; ++i) WinMainProbe::AddGameText(*window, kBlock);

  for (auto _ : state) WinMainProbe::AddGameText(*window, kBlock);

  state.counters["blocks"] = static_cast<double>(blocks);
  window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_AddGameText)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
