// The soak's check of a battle as it starts, on battles set up by hand.
#include "battle_start_check.h"

#include <gtest/gtest.h>

#include "game/battle_fixture.h"
#include "game/movement_test_board.h"

namespace {

using namespace game;
using namespace testing_support;

// A board with every unit parked; then the two units of the battle placed.
GameData Board() {
  GameData data = battle_fixture::NewBoard();
  for (Unit& unit : data.units) unit.x = unit.y = PARK_ALLIED;
  return data;
}

void StartBattle(GameData& data, int32_t attacker, int32_t defender) {
  data.battle.battleStep = 1;
  data.battle.battleAttacker = attacker;
  data.battle.battleDefender = defender;
}

TEST(BattleStartCheck, TellsABattleAgainstATargetNotMarkedForItsChooser) {
  struct Case {
    const char* what;
    int attacker, defender;
    int32_t x, y;  // the defender's cell; the attacker stands on (8, 8)
    bool talks, rebelDefender, fault;
  } cases[] = {
      {"the computer's cruiser and a neighbour", kAlliedCruiser, kJapaneseCruiser, 8, 9, false, false, false},
      {"the computer's cruiser and a diagonal", kAlliedCruiser, kJapaneseCruiser, 9, 9, false, false, false},
      {"the player's cruiser and a diagonal", kJapaneseCruiser, kAlliedCruiser, 9, 9, false, false, true},
      {"a carrier two cells away", kAlliedCarrier, kJapaneseBase, 8, 10, false, false, false},
      {"a carrier three cells away", kAlliedCarrier, kJapaneseBase, 9, 10, false, false, true},
      {"its own side", kAlliedCarrier, kAlliedCruiser, 8, 9, false, false, true},
      {"a target parked off the board", kAlliedCarrier, kJapaneseCruiser, PARK_JAPAN, PARK_JAPAN, false, false,
       true},
      {"the player and a rebel during the talks", kJapaneseCruiser, kJapaneseCruiser2, 8, 9, true, true, false},
      {"the player and an Allied ship during the talks", kJapaneseCruiser, kAlliedCruiser, 8, 9, true, false, true},
      {"a rebel and an Allied ship during the talks", kJapaneseCruiser2, kAlliedCruiser, 8, 9, true, false, false},
      {"a rebel and another rebel during the talks", kJapaneseCruiser2, kAlliedCruiser, 8, 9, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameData data = Board();
    Unit& attacker = battle_fixture::Place(data, c.attacker, 8, 8);
    Unit& defender = battle_fixture::Place(data, c.defender, c.x, c.y);
    if (c.talks) {
      data.campaign.peaceStatus = PEACE_ACCEPTED;
      // The rebels are Japanese ships that the computer plays.
      for (Unit* unit : {&attacker, &defender}) {
        const bool rebel = unit == &defender ? c.rebelDefender : c.attacker == kJapaneseCruiser2;
        if (!rebel) continue;
        unit->camp = CAMP_REBEL;
        unit->control = CONTROL_CPU;
      }
    }
    soak::BattleStartCheck check;
    EXPECT_EQ(check.Check(data), std::nullopt);  // no battle yet
    StartBattle(data, c.attacker, c.defender);
    EXPECT_EQ(check.Check(data).has_value(), c.fault);
    EXPECT_EQ(check.BattlesChecked(), 1);
  }
}

TEST(BattleStartCheck, LooksAtEachBattleOnceAtItsStart) {
  GameData data = Board();
  battle_fixture::Place(data, kAlliedCruiser, 8, 8);
  battle_fixture::Place(data, kJapaneseCruiser, 8, 9);
  battle_fixture::Place(data, kJapaneseCruiser2, 9, 8);
  soak::BattleStartCheck check;
  StartBattle(data, kAlliedCruiser, kJapaneseCruiser);
  EXPECT_EQ(check.Check(data), std::nullopt);
  // The battle goes on, and its target is parked when it withdraws: no new start.
  data.units[kJapaneseCruiser].x = data.units[kJapaneseCruiser].y = PARK_ALLIED;
  EXPECT_EQ(check.Check(data), std::nullopt);
  EXPECT_EQ(check.BattlesChecked(), 1);
  // Another pair without a tick between battles, then the same pair again after one.
  StartBattle(data, kAlliedCruiser, kJapaneseCruiser2);
  EXPECT_EQ(check.Check(data), std::nullopt);
  data.battle.battleStep = 0;
  EXPECT_EQ(check.Check(data), std::nullopt);
  StartBattle(data, kAlliedCruiser, kJapaneseCruiser2);
  EXPECT_EQ(check.Check(data), std::nullopt);
  EXPECT_EQ(check.BattlesChecked(), 3);
  // A battle against the parked cruiser is told with both units and their cells.
  data.battle.battleStep = 0;
  check.Check(data);
  StartBattle(data, kAlliedCruiser, kJapaneseCruiser);
  const std::string told = "battle of unit " + std::to_string(kAlliedCruiser) + " (side 1, on (8,8)) against unit " +
                           std::to_string(kJapaneseCruiser) +
                           " (side 0, on (1000,1000)): the target is not on the board";
  EXPECT_EQ(check.Check(data), told);
}

}  // namespace
