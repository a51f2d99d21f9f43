// The cost of one game tick and of one whole headless game, of each edition.
#include <benchmark/benchmark.h>

#include <memory>

#include "headless_game.h"

namespace {

headless::GameOptions Options(uint32_t seed, const headless::EditionRules& rules = headless::CAMPAIGN_RULES) {
  headless::GameOptions options;
  options.rules = &rules;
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
void WholeGames(benchmark::State& state, const headless::EditionRules& rules) {
  uint32_t seed = 1;
  int64_t ticks = 0;
  for (auto _ : state) {
    headless::HeadlessGame game(Options(seed++, rules));
    game.Run();
    ticks += game.Ticks();
    benchmark::DoNotOptimize(game.Data().vpJapan);
  }
  state.counters["ticks_per_game"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
}
void BM_WholeGame(benchmark::State& state) { WholeGames(state, headless::CAMPAIGN_RULES); }
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);
// The first edition's ten turns.
void BM_WholeGameV1(benchmark::State& state) { WholeGames(state, headless::FIRST_EDITION_RULES); }
BENCHMARK(BM_WholeGameV1)->Unit(benchmark::kMillisecond);

}  // namespace
