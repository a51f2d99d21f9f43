#pragma once
// One game of either edition played headless, tick by tick through its state
// machine, from the title board to the verdict.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "edition_rules.h"
#include "game/game_data.h"
#include "headless_host.h"
#include "headless_player.h"
#include "scene/scene_data.h"

namespace headless {

// Situations set up at fixed points of a campaign game, so that a short game shows a
// rule that a random player seldom reaches.
enum class Scenario {
  Plain,
  // Japan holds "ソロモン" and "エスピリッツサント" from the start: the peace
  // offer comes at the first turn start.
  PeaceOffer,
  // The Allies hold "サイパン" from the end of the second turn: they win at
  // the third turn start.
  AlliedKeyBase,
};

struct GameOptions {
  const EditionRules* rules = &CAMPAIGN_RULES;
  uint32_t gameSeed = 1;  // the game's generator (srand at start-up)
  PlayerOptions player;
  Scenario scenario = Scenario::Plain;
  int64_t maxTicks = 5'000'000;
};

enum class GameEnd { Verdict, Stalled, TickLimit };

// The program's timer beat.
inline constexpr int64_t TICK_MS = 22;

class HeadlessGame {
 public:
  explicit HeadlessGame(GameOptions options);
  // The host keeps references to the game's own data and player.
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // One tick: the scenario, the player's input, RunGameTick. false once the
  // game is over (the ending board, a stall or the tick limit).
  bool Step();
  // Steps to the end.
  GameEnd Run();

  game::GameData& Data() { return *data_; }
  scene::SceneData& Scene() { return *scene_; }
  const HeadlessHost& Host() const { return host_; }
  int64_t Ticks() const { return ticks_; }
  GameEnd End() const { return end_; }

 private:
  void ApplyScenario();
  uint32_t SceneClock() const;

  GameOptions options_;
  std::unique_ptr<game::GameData> data_;
  std::unique_ptr<scene::SceneData> scene_;
  HeadlessPlayer player_;
  HeadlessHost host_;
  int64_t ticks_ = 0;
  GameEnd end_ = GameEnd::TickLimit;
  bool over_ = false;
};

// The options of game number seed in a run of many: a random player with its
// own seed and, in the campaign, a scenario chosen by the seed.
GameOptions SeededGameOptions(const EditionRules& rules, uint32_t seed, int64_t maxTicks);

const char* GameEndName(GameEnd end);
bool ParseScenario(const std::string& name, Scenario& scenario);

// The game-state variables and the unit table, one unit a line.
std::string FormatFinalState(const game::GameData& data);
// The message log, one line a call, then the way the game ended.
std::string FormatLog(const HeadlessGame& game);

}  // namespace headless
