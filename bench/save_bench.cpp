// Writing and reading the save text, and reading large hostile texts: the reader must stay
// linear in the text's length whatever a player's file holds.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "engine/game_logic_extended.h"
#include "tests/engine/mid_game.h"

namespace {

constexpr std::size_t kMiB = 1 << 20;

// Whole units are appended until bytes is reached, so the result can overshoot by up to one unit
// less a byte; e.g. a 5-byte unit and 12 bytes give 15. The reserve covers that overshoot.
std::string Repeat(const std::string& unit, std::size_t bytes) {
  std::string out;
  out.reserve(bytes + unit.size());
  while (out.size() < bytes) out += unit;
  return out;
}

// Each iteration loads into a new engine, so construction is timed along with the read; bytes
// processed gives a throughput figure.
void Load(benchmark::State& state, const std::string& text) {
  for (auto _ : state) {
    GameLogicExtended engine;
    benchmark::DoNotOptimize(engine.LoadGameState(text));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_WriteFreshGame(benchmark::State& state) {
  GameLogicExtended engine;
  for (auto _ : state) benchmark::DoNotOptimize(engine.SerializeGameState());
}
BENCHMARK(BM_WriteFreshGame);

void BM_LoadFreshGame(benchmark::State& state) {
  GameLogicExtended source;
  Load(state, source.SerializeGameState());
}
BENCHMARK(BM_LoadFreshGame);

void BM_WriteMidGame(benchmark::State& state) {
  Probe engine;
  SetMidGame(engine);
  for (auto _ : state) benchmark::DoNotOptimize(engine.SerializeGameState());
}
BENCHMARK(BM_WriteMidGame);

void BM_LoadMidGame(benchmark::State& state) {
  Probe source;
  SetMidGame(source);
  Load(state, source.SerializeGameState());
}
BENCHMARK(BM_LoadMidGame);

void BM_LoadRandomBytes(benchmark::State& state) {
  std::mt19937 rng(7);
  // The argument is in MiB (1 and 4). The generator is seeded with 7 so every run reads the same
  // bytes.
  std::string text(static_cast<std::size_t>(state.range(0)) * kMiB, '\0');
  for (char& c : text) c = static_cast<char>(rng());
  Load(state, text);
}
BENCHMARK(BM_LoadRandomBytes)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Every level of nesting rescans the rest of the text, up to the nesting limit.
void BM_LoadDeepNesting(benchmark::State& state) {
  // A valid start, then member n opens objects that never close. E.g. 1 MiB of the 5-byte unit
  // {"a": makes 209716 levels.
  Load(state, "{\"version\":\"1\",\"currentRoom\":\"x\",\"n\":" +
                  Repeat("{\"a\":", static_cast<std::size_t>(state.range(0)) * kMiB));
}
BENCHMARK(BM_LoadDeepNesting)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_LoadManyMembers(benchmark::State& state) {
  // The same three keys repeat throughout, so the reader meets duplicates of k, t and s again and
  // again.
  Load(state, "{\"version\":\"1\",\"currentRoom\":\"x\"," +
                  Repeat("\"k\":12345,\"t\":true,\"s\":\"text\",", static_cast<std::size_t>(state.range(0)) * kMiB));
}
BENCHMARK(BM_LoadManyMembers)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_LoadLongLists(benchmark::State& state) {
  // Each of the two lists gets half the argument's size, so together they come to about 4 MiB.
  std::size_t bytes = static_cast<std::size_t>(state.range(0)) * kMiB / 2;
  Load(state, "{\"version\":\"1\",\"currentRoom\":\"x\",\"flagsData\":\"" + Repeat("flag=True|n=42|", bytes) +
                  "\",\"roomItemsData\":\"" + Repeat("room:item=True|", bytes) + "\"}");
}
BENCHMARK(BM_LoadLongLists)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_LoadQuotesAndSeparators(benchmark::State& state) {
  // No valid text at all: only quotes, escapes and separators, repeated to the argument's size.
  Load(state, Repeat("\"\\\",:{}|=:", static_cast<std::size_t>(state.range(0)) * kMiB));
}
BENCHMARK(BM_LoadQuotesAndSeparators)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
