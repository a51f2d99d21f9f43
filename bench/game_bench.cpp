// The cost of one game tick and of one whole headless game.
#include <benchmark/benchmark.h>

#include <memory>

#include "headless_game.h"

namespace {

headless::GameOptions Options(uint32_t seed) {
  headless::GameOptions options;
  options.gameSeed = seed;
  options.player.seed = seed;
  return options;
}

// Ticks of seeded games, one after the other; the set-up of each new game is
// not timed.
void BM_OneTick(benchmark::State& state) {
  uint32_t seed = 1;
  auto game = std::make_unique<headless::HeadlessGame>(Options(seed));
  for (auto _ : state) {
    if (!game->Step()) {
      state.PauseTiming();
      game = std::make_unique<headless::HeadlessGame>(Options(++seed));
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneTick);

// A whole game, from the title board to the verdict.
void BM_WholeGame(benchmark::State& state) {
  uint32_t seed = 1;
  int64_t ticks = 0;
  for (auto _ : state) {
    headless::HeadlessGame game(Options(seed++));
    game.Run();
    ticks += game.Ticks();
    benchmark::DoNotOptimize(game.Data().vpJapan);
  }
  state.counters["ticks_per_game"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);

}  // namespace
