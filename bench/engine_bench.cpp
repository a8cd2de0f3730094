// The engine's speed: one command line, and a save text written and read back.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bench/figures.h"
#include "engine/game_logic_extended.h"

namespace {

// A whole game as a player types it, with the usual detours: looking, the inventory, the status,
// help, talk, lore, giving, a few slips of the keyboard, capitals and a stray blank.
constexpr std::array<std::string_view, 44> kGame = {
    "look",
    "take plasma torch",
    "Take Keycard Fragment",
    "inventory",
    "use plasma torch",
    "south",
    "talk to jace",
    "west",
    "take toolkit",
    "use fragments",
    "route power to life support",
    "look at panel",
    "east",
    "go quarters",
    "talk to selene",
    "take crew logs",
    "take data tablet",
    "take ration pack",
    "read crew logs",
    "give crew logs to selene",
    "west",
    "use ration pack",
    "south",
    "take coolant canister",
    "take black box",
    "use coolant canister",
    "find maintenance shafts",
    "north",
    "use encrypted keycard",
    "go bridge",
    "use data tablet",
    "talk to aura",
    "give black box to aura",
    "answer dark matter",
    "status",
    "help",
    "search  console",
    "dance",
    "i",
    "discover ai terminal",
    "go escape",
    "look",
    "stabilize",
    "use shuttle",
};

// Where the game stands halfway: items held, a door open, trust changed, lore found.
constexpr std::size_t kMidGame = 27;

// Each command of the whole game is timed on its own, so the median is that of one typical command
// among the 44 lines.
void BM_ProcessCommand(benchmark::State& state) {
  std::vector<double> samples;
  // Reserving up front means push_back never reallocates between timed calls. Once capacity is
  // reached, further samples are dropped rather than grown into.
  samples.reserve(1 << 20);
  // The lines are copied into std::string once, outside the loop, so building each line is never
  // inside a timed call.
  std::vector<std::string> lines(kGame.begin(), kGame.end());
  for (auto _ : state) {
    // A new game on each pass replays the same story from the start, instead of sending commands
    // to a game already finished.
    GameLogicExtended game;
    for (const auto& line : lines) {
      double ns = figures::TimeNs([&] { benchmark::DoNotOptimize(game.ProcessCommand(line)); });
      if (samples.size() < samples.capacity()) samples.push_back(ns);
    }
  }
  // Items are command lines, so the rate is iterations times 44.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lines.size()));
  // Nanosecond samples divided by 1000 give microseconds; e.g. samples of 800, 1200 and 3000 give
  // a median of 1200, reported as 1.2 us.
  figures::Set("engine_command_median", figures::Median(samples) / 1000.0, "us");
}
BENCHMARK(BM_ProcessCommand)->MinTime(1.0);

void BM_SaveWriteAndRead(benchmark::State& state) {
  GameLogicExtended game;
  // The first 27 lines, from "look" through "use coolant canister", bring the game to its
  // midpoint.
  for (std::size_t i = 0; i < kMidGame; ++i) game.ProcessCommand(std::string(kGame[i]));
  const std::string check = game.SerializeGameState();
  {
    GameLogicExtended loaded;
    // An empty text, a refused load or a text that reads back differently would time a failing
    // path, so the run is skipped before any timing.
    if (check.empty() || !loaded.LoadGameState(check) || loaded.SerializeGameState() != check) {
      state.SkipWithError("the mid-game save text does not survive being read back");
      return;
    }
  }
  std::vector<double> samples;
  samples.reserve(1 << 20);
  for (auto _ : state) {
    double ns = figures::TimeNs([&] {
      std::string text = game.SerializeGameState();
      GameLogicExtended loaded;
      // Building the engine is inside the timed lambda, so this figure includes a new game's cost;
      // BM_NewEngine measures that part alone.
      benchmark::DoNotOptimize(loaded.LoadGameState(text));
    });
    if (samples.size() < samples.capacity()) samples.push_back(ns);
  }
  figures::Set("save_write_read_median", figures::Median(samples) / 1000.0, "us");
  // The size of the mid-game text checked above.
  figures::Set("save_text_size", static_cast<double>(check.size()), "bytes");
}
BENCHMARK(BM_SaveWriteAndRead)->MinTime(1.0);

// The two halves apart, to see where the time goes.
void BM_SaveWrite(benchmark::State& state) {
  GameLogicExtended game;
  for (std::size_t i = 0; i < kMidGame; ++i) game.ProcessCommand(std::string(kGame[i]));
  std::vector<double> samples;
  samples.reserve(1 << 20);
  for (auto _ : state) {
    // DoNotOptimize keeps the returned text from being dropped unused.
    double ns = figures::TimeNs([&] { benchmark::DoNotOptimize(game.SerializeGameState()); });
    if (samples.size() < samples.capacity()) samples.push_back(ns);
  }
  figures::Set("save_write_median", figures::Median(samples) / 1000.0, "us");
}
BENCHMARK(BM_SaveWrite)->MinTime(0.5);

// Both construction and destruction fall inside the lambda, so each sample is a whole engine's
// life.
void BM_NewEngine(benchmark::State& state) {
  std::vector<double> samples;
  samples.reserve(1 << 20);
  for (auto _ : state) {
    double ns = figures::TimeNs([&] {
      GameLogicExtended game;
      // Taking the address keeps the otherwise unused engine from being optimized away.
      benchmark::DoNotOptimize(&game);
    });
    if (samples.size() < samples.capacity()) samples.push_back(ns);
  }
  figures::Set("engine_new_game_median", figures::Median(samples) / 1000.0, "us");
}
BENCHMARK(BM_NewEngine)->MinTime(0.5);

}  // namespace

// All registered benchmarks run first; the figures are printed to stdout after the last one.
int main(int argc, char** argv) { return figures::RunAndPrint(argc, argv); }
