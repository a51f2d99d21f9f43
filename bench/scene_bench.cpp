// The cost of the scene's per-tick rebuild and of listing one frame, on the
// board of a game in its second turn.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/game_state.h"
#include "headless_game.h"
#include "scene/campaign_scene.h"
#include "scene/effects.h"

namespace {

// A game played into its second turn, with a few hundred effects alive.
std::unique_ptr<headless::HeadlessGame> GameInPlay() {
  headless::GameOptions options;
  options.gameSeed = 20261219;
  options.player.seed = 7;
  auto game = std::make_unique<headless::HeadlessGame>(options);
  while (game->Data().turn < 2 && game->Step()) {
  }
  for (int i = 0; i < 300; ++i)
    scene::AddSmoke(game->Scene(), game->Data().random, 100, 0, 100, 0, 3.0f, 200, 200, true);
  return game;
}

void BM_RebuildPlacedModels(benchmark::State& state) {
  auto game = GameInPlay();
  uint32_t clock = 0;
  for (auto _ : state) scene::RebuildPlacedModels(game->Scene(), game->Data(), clock += 22);
}
BENCHMARK(BM_RebuildPlacedModels);

void BM_BuildCampaignFrame(benchmark::State& state) {
  auto game = GameInPlay();
  uint32_t clock = 0;
  for (auto _ : state) benchmark::DoNotOptimize(scene::BuildCampaignFrame(game->Scene(), game->Data(), clock += 22));
  state.counters["effects"] = game->Scene().effectCount;
}
BENCHMARK(BM_BuildCampaignFrame);

}  // namespace
