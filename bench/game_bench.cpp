// The cost of one game tick and of one whole headless game, of each edition.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "first_edition/constants_v1.h"
#include "game/game_state.h"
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

// The program's timer period, the budget of one tick.
constexpr double TIMER_PERIOD_S = headless::TICK_MS / 1000.0;

// One tick taken in the given state (the busiest ones: the computer's
// planning step, a battle step), from seeded games played up to each such
// tick untimed; also as a share of the timer period.
void TicksInState(benchmark::State& state, const headless::EditionRules& rules, int32_t gameState) {
  uint32_t seed = 1;
  auto game = std::make_unique<headless::HeadlessGame>(Options(seed, rules));
  double seconds = 0, worst = 0;
  for (auto _ : state) {
    while (game->Data().gameState != gameState) {
      if (!game->Step()) game = std::make_unique<headless::HeadlessGame>(Options(++seed, rules));
    }
    const auto start = std::chrono::steady_clock::now();
    const bool going = game->Step();
    const double tick = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(tick);
    seconds += tick;
    worst = std::max(worst, tick);
    if (!going) game = std::make_unique<headless::HeadlessGame>(Options(++seed, rules));
  }
  state.counters["of_timer_period"] = seconds / static_cast<double>(state.iterations()) / TIMER_PERIOD_S;
  state.counters["worst_of_timer_period"] = worst / TIMER_PERIOD_S;
}
void BM_TickComputerStep(benchmark::State& state) {
  TicksInState(state, headless::CAMPAIGN_RULES, game::STATE_CPU_STEP);
}
BENCHMARK(BM_TickComputerStep)->UseManualTime()->Unit(benchmark::kMicrosecond);
void BM_TickBattle(benchmark::State& state) { TicksInState(state, headless::CAMPAIGN_RULES, game::STATE_BATTLE); }
BENCHMARK(BM_TickBattle)->UseManualTime()->Unit(benchmark::kMicrosecond);
void BM_TickComputerStepV1(benchmark::State& state) {
  TicksInState(state, headless::FIRST_EDITION_RULES, first_edition::STATE_CPU_STEP);
}
BENCHMARK(BM_TickComputerStepV1)->UseManualTime()->Unit(benchmark::kMicrosecond);
void BM_TickBattleV1(benchmark::State& state) {
  TicksInState(state, headless::FIRST_EDITION_RULES, first_edition::STATE_BATTLE);
}
BENCHMARK(BM_TickBattleV1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A whole game, from the title board to the verdict; also as a share of the
// time the program's timer gives its ticks.
void WholeGames(benchmark::State& state, const headless::EditionRules& rules) {
  uint32_t seed = 1;
  int64_t ticks = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    headless::HeadlessGame game(Options(seed++, rules));
    game.Run();
    ticks += game.Ticks();
    benchmark::DoNotOptimize(game.Data().vpJapan);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["ticks_per_game"] = benchmark::Counter(static_cast<double>(ticks) / state.iterations());
  state.counters["of_timer_period"] = seconds / static_cast<double>(ticks) / TIMER_PERIOD_S;
}
void BM_WholeGame(benchmark::State& state) { WholeGames(state, headless::CAMPAIGN_RULES); }
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond);
// The first edition's ten turns.
void BM_WholeGameV1(benchmark::State& state) { WholeGames(state, headless::FIRST_EDITION_RULES); }
BENCHMARK(BM_WholeGameV1)->Unit(benchmark::kMillisecond);

}  // namespace
