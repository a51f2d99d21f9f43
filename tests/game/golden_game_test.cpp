// Whole seeded games played through the state machine from the title board to
// the verdict, their message logs and final unit tables compared byte for
// byte with the stored ones: a change in any rule shows up as a diff.
//
// After a deliberate change of the rules, regenerate the stored games with
//   KAELMOOR_UPDATE_GOLDEN=1 build/tests/game_tests --gtest_filter='GoldenGame*'
// and review the diff.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/game_state.h"
#include "game/player_orders.h"
#include "headless_game.h"
#include "support/golden_files.h"

namespace {

using headless::GameOptions;
using headless::HeadlessGame;
using headless::Scenario;

bool LogHas(const HeadlessGame& game, const std::string& part) {
  return headless::FormatLog(game).find(part) != std::string::npos;
}

// The headless player clicks where the shell's mouse would: each cell's click
// reaches the cursor reader as that cell and as one click.
TEST(GoldenGameTest, ThePlayersClicksLandOnTheirCells) {
  game::GameData data;
  for (int32_t y = 0; y < game::BOARD_SIZE; ++y)
    for (int32_t x = 0; x < game::BOARD_SIZE; ++x) {
      headless::ClickCell(data, x, y);
      ASSERT_EQ(game::ReadMapCursor(data), game::INPUT_CLICK);
      ASSERT_EQ(data.cursorX, x);
      ASSERT_EQ(data.cursorY, y);
      ASSERT_EQ(game::ReadMapCursor(data), 0);
    }
}

TEST(GoldenGameTest, APlainGameRunsFourTurnsToTheVerdict) {
  GameOptions options;
  options.gameSeed = 20261219;
  options.player.seed = 7;
  const auto played = testing_support::PlayGolden("plain", options);
  HeadlessGame& game = *played;
  EXPECT_EQ(game.End(), headless::GameEnd::Verdict);
  EXPECT_EQ(game.Data().turn, game::LAST_TURN + 1);
  EXPECT_TRUE(LogHas(game, "第4ターンが開始されます"));
}

TEST(GoldenGameTest, AnAcceptedPeaceRunsTheRebellion) {
  GameOptions options;
  options.gameSeed = 4242;
  options.player.seed = 11;
  options.player.answers = {1};
  options.scenario = Scenario::PeaceOffer;
  const auto played = testing_support::PlayGolden("peace_offer", options);
  HeadlessGame& game = *played;
  EXPECT_EQ(game.End(), headless::GameEnd::Verdict);
  EXPECT_TRUE(LogHas(game, "ソロモン・エスピリッツサント陥落による講和交渉を進めますか？ -> yes"));
  EXPECT_TRUE(LogHas(game, "叛乱軍に呼応し決起しました"));
  EXPECT_NE(game.Data().campaign.peaceStatus, game::PEACE_NONE);
}

TEST(GoldenGameTest, TheAlliesWinByTakingAKeyBase) {
  GameOptions options;
  options.gameSeed = 99;
  options.player.seed = 3;
  options.scenario = Scenario::AlliedKeyBase;
  const auto played = testing_support::PlayGolden("allied_key_base", options);
  HeadlessGame& game = *played;
  EXPECT_EQ(game.End(), headless::GameEnd::Verdict);
  EXPECT_EQ(game.Data().turn, 3);
  EXPECT_EQ(game.Data().vpAllied, 100);
  EXPECT_TRUE(LogHas(game, "board defeat"));
}

}  // namespace
