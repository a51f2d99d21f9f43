// The program's host and the headless host play the same scripted step with
// a battle from the same game: the scene's shaking, smoke and water columns
// draw the same dice from the game's generator in both.
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/game_state.h"
#include "game/game_tick.h"
#include "headless_game.h"
#include "headless_scene.h"
#include "resources/dialog_templates.h"
#include "scene/effects.h"
#include "shell/message_dialog.h"
#include "shell/movie_dialog.h"
#include "shell/qt_host.h"
#include "window_driver.h"

namespace {

using shell_testing::FindWindow;

struct Start {
  game::GameData data;
  std::unique_ptr<scene::SceneData> scene;
  headless::PlayerAction pick, target;
};

bool IsOwnShipOnBoard(const game::Unit& u) {
  return u.x >= 2 && u.x <= 14 && u.y >= 1 && u.y <= 15 && game::IsReadyToAct(u.control, game::CONTROL_PLAYER) &&
         game::IsShipKind(u.kind);
}

int32_t OwnShipOnBoard(const game::GameData& data) {
  for (int32_t i = 0; i < game::UNIT_COUNT; ++i)
    if (IsOwnShipOnBoard(data.units[i])) return i;
  return -1;
}

// A seeded game at the first choice of a unit with one of the player's ships
// on the board, and an Allied cruiser moved next to that ship; false when the
// game has none.
bool PlayersFirstChoice(Start& start) {
  headless::GameOptions options;
  options.gameSeed = 777;
  options.player.defaultAnswer = 0;
  headless::HeadlessGame game(options);
  while (game.Data().gameState != game::STATE_SELECT_UNIT || OwnShipOnBoard(game.Data()) < 0)
    if (!game.Step()) return false;
  start.data = game.Data();
  start.scene = std::make_unique<scene::SceneData>(game.Scene());
  game::GameData& data = start.data;
  int32_t enemy = -1;
  for (int32_t i = 0; i < game::UNIT_COUNT && enemy < 0; ++i) {
    const game::Unit& u = data.units[i];
    if (u.camp == game::CAMP_ALLIED && u.kind == game::KIND_CRUISER && u.status == game::STATUS_ACTIVE) enemy = i;
  }
  if (enemy < 0) return false;
  const game::Unit& ship = data.units[OwnShipOnBoard(data)];
  game::Unit& foe = data.units[enemy];
  foe.x = ship.x + 1;
  foe.y = ship.y;
  start.pick = {headless::PlayerAction::Click, ship.x, ship.y};
  start.target = {headless::PlayerAction::Click, foe.x, foe.y};
  return true;
}

headless::PlayerOptions Script(const headless::PlayerAction& pick, const headless::PlayerAction& target) {
  headless::PlayerOptions options;
  options.seed = 5;
  options.defaultAnswer = 0;
  options.endPhasePercent = 0;
  options.reconnaissancePercent = 0;
  // Select the ship, stay in its cell, attack the neighbour, then end the phase.
  options.script = {pick, pick, target, {headless::PlayerAction::EndPhase}};
  return options;
}

// Answers the program's message dialogs as the headless player does: every
// message with "はい", every question with "いいえ"; closes every movie by its
// close box.
class DialogAnswerer {
 public:
  int answered = 0;
  int movies = 0;
  DialogAnswerer() {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* movie = FindWindow<shell::MovieDialog>()) {
        ++movies;
        movie->close();
        return;
      }
      auto* dialog = FindWindow<shell::MessageDialog>();
      if (dialog == nullptr || dialog == answered_) return;
      answered_ = dialog;
      ++answered;
      dialog->Button(dialog->IsQuestion() ? resources::ID_NO : resources::ID_YES)->click();
    });
    poll_.start();
  }

 private:
  QTimer poll_;
  QPointer<QWidget> answered_;
};

uint32_t ClockOf(const int64_t& ticks) { return static_cast<uint32_t>(ticks * headless::TICK_MS); }

TEST(SceneDice, TheProgramsHostAndTheHeadlessHostDrawTheSameDice) {
  Start start;
  ASSERT_TRUE(PlayersFirstChoice(start));
  const headless::PlayerAction pick = start.pick, target = start.target;

  // The headless host: until the battle is over and the computer's step has begun.
  game::GameData headlessData = start.data;
  auto headlessScene = std::make_unique<scene::SceneData>(*start.scene);
  headless::HeadlessPlayer headlessPlayer(Script(pick, target));
  int64_t ticks = 0;
  headless::HeadlessHost headlessHost(headlessData, headlessPlayer,
                                      headless::SceneHooksFor(*headlessScene, [&] { return ClockOf(ticks); }));
  bool battled = false;
  int smokes = 0;
  while (headlessData.gameState != game::STATE_CPU_STEP_START && ticks < 5000) {
    headlessPlayer.BeforeTick(headlessData);
    game::RunGameTick(headlessData, headlessHost);
    scene::UpdateEffects(*headlessScene);
    ++ticks;
    battled = battled || headlessData.battle.battleStep != 0;
  }
  for (const std::string& line : headlessHost.Log()) smokes += line.find(" smoke ") != std::string::npos;
  ASSERT_TRUE(battled);
  ASSERT_GT(smokes, 0);
  ASSERT_EQ(headlessData.gameState, game::STATE_CPU_STEP_START);
  const int64_t stepTicks = ticks;

  // The program's host, with its real dialogs, for as many ticks.
  game::GameData programData = start.data;
  auto programScene = std::make_unique<scene::SceneData>(*start.scene);
  headless::HeadlessPlayer input(Script(pick, target));  // only the mouse and the clicks
  ticks = 0;
  shell::QtHost programHost(shell::CAMPAIGN_SHELL, programData, *programScene, [&] { return ClockOf(ticks); });
  DialogAnswerer answerer;
  while (ticks < stepTicks) {
    input.BeforeTick(programData);
    game::RunGameTick(programData, programHost);
    scene::UpdateEffects(*programScene);
    ++ticks;
  }
  EXPECT_GT(answerer.answered, 3);
  EXPECT_GT(answerer.movies, 0);

  EXPECT_EQ(programData.gameState, game::STATE_CPU_STEP_START);
  EXPECT_EQ(programData.random.state(), headlessData.random.state());
  EXPECT_NE(programData.random.state(), start.data.random.state());
  EXPECT_EQ(std::memcmp(programData.units.data(), headlessData.units.data(), sizeof programData.units), 0);
  EXPECT_EQ(std::memcmp(programScene->unitModels.data(), headlessScene->unitModels.data(),
                        sizeof programScene->unitModels),
            0);
  ASSERT_EQ(programScene->effectCount, headlessScene->effectCount);
}

}  // namespace
