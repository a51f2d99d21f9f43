#include "cpu_player_v1.h"

#include <algorithm>

#include "battle_v1.h"
#include "game/cpu_player.h"
#include "game/movement.h"
#include "order_of_battle_v1.h"

namespace first_edition {

using namespace game;

namespace {

// The distance map starts at this value on the target's cell.
constexpr int32_t TARGET_COST = 10;

void MarkActed(Unit& unit) { unit.control |= CONTROL_ACTED; }

// The smallest distance from the Allied home base to a unit of the player's,
// wherever it stands; 99 when there is no such base.
int32_t DistanceFromHomeBase(const GameData& data) {
  const int32_t home = FindFirstBaseOfSideV1(data, SIDE_ALLIED);
  if (!IsUnitIndex(data, home)) return NO_DISTANCE;
  return DistanceToNearest(data, data.units[home], CONTROL_PLAYER);
}

Progress PickCpuUnit(GameData& data) {
  CpuState& cpu = data.cpu;
  cpu.cpuUnit = -1;
  cpu.cpuTarget = -1;
  const int32_t distance = DistanceFromHomeBase(data);
  const auto units = Units(data);
  const auto acting = std::find_if(units.begin(), units.end(), [](const Unit& unit) {
    return unit.control == CONTROL_CPU && unit.status != STATUS_OFF;
  });
  if (acting == units.end()) {
    cpu.cpuStep = CPU_PICK_UNIT;
    return FINISHED;
  }
  SetStance(*acting, distance);
  return TakeCpuUnit(data, static_cast<int32_t>(acting - units.begin()));
}

void ChooseCpuTarget(GameData& data, Unit& unit) { ChooseCpuTargetSparing(data, unit, SIDE_ALLIED); }

// A unit that moved does not attack in the same step.
void MoveCpuUnit(GameData& data, Unit& unit) {
  if (MoveUnit(data, unit) != FINISHED) return;
  MarkActed(unit);
  data.cpu.cpuStep = CPU_PICK_UNIT;
}

void FightCpuBattle(GameData& data, Host& host, Unit& unit) {
  CpuState& cpu = data.cpu;
  if (ResolveBattleV1(data, host, unit, data.units[cpu.cpuTarget]) != FINISHED) return;
  --unit.actionCount;
  MarkActed(unit);
  cpu.cpuStep = CPU_PICK_UNIT;
}

}  // namespace

void PlanCpuMoveV1(GameData& data, Unit& unit, int32_t& destX, int32_t& destY) {
  const int32_t target = FindFirstBaseOfSideV1(data, unit.defensive != 0 ? SIDE_ALLIED : SIDE_JAPAN);
  PlanMoveTowards(data, unit, target, TARGET_COST, destX, destY);
}

Progress RunCpuStepV1(GameData& data, Host& host) {
  static constexpr CpuSteps CPU_STEPS_V1{
      .pickUnit = PickCpuUnit,
      .chooseTarget = ChooseCpuTarget,
      .planMove = PlanCpuMoveV1,
      .move = MoveCpuUnit,
      .fight = FightCpuBattle,
  };
  return RunCpuSteps(data, host, CPU_STEPS_V1);
}

void AbandonCpuStepV1(GameData& data) { AbandonCpuSteps(data, AbandonBattleV1); }

}  // namespace first_edition
