// The computer's step: the pick, the attack from where a unit stands, the
// planned move and the attack after it, and the wind-up of an abandoned step.
#include "game/cpu_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "movement_test_board.h"
#include "game/new_game.h"
#include "support/scripted_host.h"

namespace {

using namespace game;
using namespace testing_support;

// Drives RunCpuStep one call at a time on a nearly empty board, so that the order of sub-states
// for a single unit can be checked.
class CpuStepTest : public EmptyBoardTest {
 protected:
  // The computer's side made ready, as the start of its step does.
  void Ready() { ActivateSide(data, 1); }
  // Calls until the step is back at its pick (or is finished); the sub-states seen.
  std::vector<int32_t> RunUnit(int limit = 400) {
    // Holds the sub-state left after each call, with repeats in a row stored once. The pick a unit
    // starts from is therefore absent, and a normal run begins with CPU_CHOOSE_TARGET.
    std::vector<int32_t> steps;
    for (int i = 0; i < limit; ++i) {
      const Progress result = RunCpuStep(data, host);
      if (steps.empty() || steps.back() != data.cpu.cpuStep) steps.push_back(data.cpu.cpuStep);
      // The first call is exempt from the pick check, since the step starts there. The limit ends
      // the loop if the step never comes back, and the list then shows where it stuck.
      if (result == FINISHED || (data.cpu.cpuStep == CPU_PICK_UNIT && i > 0)) break;
    }
    return steps;
  }
  bool Acted(int i) const { return (data.units[i].control & CONTROL_ACTED) != 0; }
  testing_support::ScriptedHost host;
};

TEST_F(CpuStepTest, ABaseWithNothingInReachHasActedAtOnce) {
  // The cruiser is 4 cells away, beyond the base's reach. A base cannot move, so it goes from
  // choosing a target straight back to the pick, and with no unit left to act the next call
  // finishes the step.
  Place(kAlliedBase, 5, 5);
  Place(kJapaneseCruiser, 5, 9);
  Ready();
  EXPECT_EQ(RunUnit(), (std::vector<int32_t>{CPU_CHOOSE_TARGET, CPU_PICK_UNIT}));
  EXPECT_TRUE(Acted(kAlliedBase));
  EXPECT_EQ(RunCpuStep(data, host), FINISHED);
}

TEST_F(CpuStepTest, AUnitWithAnEnemyInReachAttacksWithoutMoving) {
  Place(kAlliedBase, 5, 5);
  // At 2 cells the cruiser is within reach, so the battle follows the choice of target with no
  // planning or movement between.
  Place(kJapaneseCruiser, 5, 7);
  Ready();
  const std::vector<int32_t> steps = RunUnit();
  EXPECT_EQ(steps.front(), CPU_CHOOSE_TARGET);
  EXPECT_EQ(steps[1], CPU_BATTLE);
  EXPECT_EQ(steps.back(), CPU_PICK_UNIT);
  EXPECT_EQ(data.cpu.cpuTarget, kJapaneseCruiser);
  EXPECT_TRUE(Acted(kAlliedBase));
  EXPECT_EQ(data.units[kAlliedBase].attackReady, 0);
  EXPECT_EQ(data.units[kAlliedBase].x, 5);
}

TEST_F(CpuStepTest, AShipWithNothingInReachMovesAndHasActed) {
  Place(kJapaneseCarrier, 8, 4).hp = 80;
  Unit& ship = Place(kAlliedCruiser, 8, 12);
  ship.movement = 3;
  Ready();
  EXPECT_EQ(RunUnit(), (std::vector<int32_t>{CPU_CHOOSE_TARGET, CPU_PLAN_MOVE, CPU_MOVE, CPU_PICK_UNIT}));
  // The ship closes on the carrier along column 8, from row 12 to row 10, which cuts the distance
  // from 8 to 6.
  EXPECT_EQ(ship.x, 8);
  EXPECT_EQ(ship.y, 10);
  EXPECT_TRUE(Acted(kAlliedCruiser));
}

TEST_F(CpuStepTest, AShipThatMovesNextToAnEnemyAttacksFromItsNewCell) {
  Place(kJapaneseCruiser, 8, 8).hp = 10;
  Unit& ship = Place(kAlliedCruiser, 8, 12);
  ship.hp = 30;
  ship.movement = 5;
  Ready();
  std::vector<int32_t> steps = RunUnit();
  EXPECT_EQ(steps, (std::vector<int32_t>{CPU_CHOOSE_TARGET, CPU_PLAN_MOVE, CPU_MOVE, CPU_PICK_UNIT}));
  EXPECT_FALSE(Acted(kAlliedCruiser));  // the attack check after the move only marked the target
  // One cell away in a straight line; which of the four neighbouring cells it is does not matter
  // here.
  EXPECT_EQ(std::abs(ship.x - 8) + std::abs(ship.y - 8), 1);
  // The ship has not acted, so the second run picks it again, and this time the enemy is in reach
  // from the start.
  steps = RunUnit();
  EXPECT_EQ(steps.front(), CPU_CHOOSE_TARGET);
  EXPECT_EQ(steps[1], CPU_BATTLE);
  EXPECT_EQ(data.cpu.cpuTarget, kJapaneseCruiser);
  EXPECT_TRUE(Acted(kAlliedCruiser));
}

TEST_F(CpuStepTest, DuringTheTalksTheStepEndsAtTheFirstUnitThatIsNotARebel) {
  data.campaign.peaceStatus = PEACE_ACCEPTED;
  Place(kAlliedCruiser, 3, 3);
  Unit& rebel = Place(kJapaneseCruiser, 10, 10);
  rebel.camp = CAMP_REBEL;
  // Camp and control are set before Ready, so the rebel is already under the computer when the
  // side is activated.
  rebel.control = CONTROL_CPU;
  Ready();
  // The Allied cruiser is still waiting to act and is no rebel, so the step finishes at once and
  // leaves no unit picked.
  EXPECT_EQ(RunCpuStep(data, host), FINISHED);
  EXPECT_EQ(data.cpu.cpuStep, CPU_PICK_UNIT);
  EXPECT_EQ(data.cpu.cpuUnit, -1);
  // With the Allied ship done, the rebel is picked.
  data.units[kAlliedCruiser].control |= CONTROL_ACTED;
  EXPECT_EQ(RunCpuStep(data, host), GOING_ON);
  EXPECT_EQ(data.cpu.cpuUnit, kJapaneseCruiser);
  // The pick also moves the cursor to the chosen unit, whose column is 10.
  EXPECT_EQ(data.cursorX, 10);
}

TEST_F(CpuStepTest, OnlyABaseTakesTheDefensiveStance) {
  struct Case {
    int unit;
    int32_t hp;
    bool japaneseShipOnBoard;
    int32_t defensive;
  };
  // Either low strength (24) or a Japanese ship on the board puts a base on the defensive, even
  // with that ship 14 cells away. The cruiser stays at 0 with both.
  const Case cases[] = {
      {kAlliedBase, 100, false, 0}, {kAlliedBase, 24, false, 1},    {kAlliedBase, 100, true, 1},
      {kAlliedCruiser, 10, true, 0}, {kAlliedCruiser, 10, false, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Place(c.unit, 5, 5).hp = c.hp;
    // Neither expected result is 7, so the test fails if the pick leaves the old value in place.
    data.units[c.unit].defensive = 7;
    if (c.japaneseShipOnBoard) Place(kJapaneseCarrier, 12, 12);
    Ready();
    RunCpuStep(data, host);
    EXPECT_EQ(data.cpu.cpuUnit, c.unit);
    EXPECT_EQ(data.units[c.unit].defensive, c.defensive) << c.unit << " hp " << c.hp;
  }
}

TEST_F(CpuStepTest, AnAbandonedBattleIsWoundUpAndTheUnitStartsAgainWithAPick) {
  Place(kAlliedCruiser, 5, 5);
  Place(kJapaneseCruiser, 5, 6);
  Ready();
  // The number of calls is bounded so that a failure to reach the battle shows up in the assertion
  // below and not as an endless loop.
  for (int i = 0; i < 4 && data.cpu.cpuStep != CPU_BATTLE; ++i) RunCpuStep(data, host);
  ASSERT_EQ(data.cpu.cpuStep, CPU_BATTLE);
  RunCpuStep(data, host);  // the battle's first step
  ASSERT_NE(data.battle.battleStep, 0);

  // Abandoning must reset the battle and action steps along with the pick, or the next battle
  // would resume halfway. The ship is not marked as having acted, which is why the next call picks
  // it again.
  AbandonCpuStep(data);
  EXPECT_EQ(data.cpu.cpuStep, CPU_PICK_UNIT);
  EXPECT_EQ(data.cpu.cpuUnit, -1);
  EXPECT_EQ(data.cpu.cpuTarget, -1);
  EXPECT_EQ(data.battle.battleStep, 0);
  EXPECT_EQ(data.orders.actionStep, 0);
  EXPECT_EQ(data.units[kAlliedCruiser].status, STATUS_ACTIVE);
  EXPECT_EQ(data.units[kJapaneseCruiser].status, STATUS_ACTIVE);
  EXPECT_FALSE(Acted(kAlliedCruiser));
  RunCpuStep(data, host);
  EXPECT_EQ(data.cpu.cpuUnit, kAlliedCruiser);
  EXPECT_EQ(data.cpu.cpuStep, CPU_CHOOSE_TARGET);
}

TEST_F(CpuStepTest, AnAbandonedMoveStartsTheNextMoveAtItsFirstStep) {
  Place(kJapaneseCarrier, 8, 2).hp = 80;
  Unit& ship = Place(kAlliedCruiser, 8, 14);
  ship.movement = 6;
  Ready();
  for (int i = 0; i < 6 && data.cpu.cpuStep != CPU_MOVE; ++i) RunCpuStep(data, host);
  ASSERT_EQ(data.cpu.cpuStep, CPU_MOVE);
  // Two calls take the move past its first step, so the zero checked after the abandon is a real
  // reset.
  RunCpuStep(data, host);
  RunCpuStep(data, host);
  ASSERT_NE(data.movement.moveStep, 0);
  AbandonCpuStep(data);
  EXPECT_EQ(data.movement.moveStep, 0);
  EXPECT_EQ(data.cpu.cpuStep, CPU_PICK_UNIT);
}

}  // namespace
