// Whole seeded first-edition games from the title board to the verdict after
// the tenth turn, their message logs and final unit tables compared byte for
// byte with the stored ones.
//
// After a deliberate change of the rules, regenerate them with
//   KAELMOOR_UPDATE_GOLDEN=1 build/tests/first_edition_tests --gtest_filter='GoldenGameV1*'
// and review the diff.
#include <gtest/gtest.h>

#include <string>

#include "first_edition/constants_v1.h"
#include "headless_game.h"
#include "support/golden_files.h"

namespace {

using headless::GameOptions;

bool LogHas(const headless::HeadlessGame& game, const std::string& part) {
  return headless::FormatLog(game).find(part) != std::string::npos;
}

TEST(GoldenGameV1Test, GamesRunTenTurnsToTheVerdict) {
  struct Case {
    const char* name;
    uint32_t gameSeed, playerSeed;
  };
  for (const Case c : {Case{"first_edition_a", 20261219, 7}, Case{"first_edition_b", 1941, 12}}) {
    SCOPED_TRACE(c.name);
    GameOptions options;
    options.rules = &headless::FIRST_EDITION_RULES;
    options.gameSeed = c.gameSeed;
    options.player.seed = c.playerSeed;
    const auto game = testing_support::PlayGolden(c.name, options);
    EXPECT_EQ(game->End(), headless::GameEnd::Verdict);
    EXPECT_EQ(game->Data().turn, first_edition::LAST_TURN_V1 + 1);
    EXPECT_TRUE(LogHas(*game, "第10ターンが開始されます"));
    EXPECT_FALSE(LogHas(*game, "第11ターン"));
    EXPECT_TRUE(LogHas(*game, "board major-victory") || LogHas(*game, "board minor-victory") ||
                LogHas(*game, "board defeat"));
  }
}

// A game in which the player answers yes to the gun surprise.
TEST(GoldenGameV1Test, ThePlayerTakesHisGunSurprise) {
  GameOptions options;
  options.rules = &headless::FIRST_EDITION_RULES;
  options.gameSeed = 77;
  options.player.seed = 5;
  options.player.defaultAnswer = 1;
  const auto game = testing_support::PlayGolden("first_edition_surprise", options);
  EXPECT_EQ(game->End(), headless::GameEnd::Verdict);
  EXPECT_TRUE(LogHas(*game, "砲戦で奇襲を行いますか？ -> yes"));
}

}  // namespace
