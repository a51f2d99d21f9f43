#include "cpu_player_v1.h"

#include <algorithm>
#include <cstdlib>

#include "battle_v1.h"
#include "game/cpu_player.h"
#include "game/movement.h"
#include "game/player_orders.h"
#include "order_of_battle_v1.h"

namespace first_edition {

using namespace game;

namespace {

constexpr int32_t NO_DISTANCE = 99;
constexpr int32_t DEFENSIVE_HP = 25;
constexpr int32_t DEFENSIVE_DISTANCE = 7;
// The distance map starts at this value on the target's cell.
constexpr int32_t TARGET_COST = 10;

void MarkActed(Unit& unit) { unit.control |= CONTROL_ACTED; }

// The smallest distance from the Allied home base to a unit of the player's,
// wherever it stands; 99 when there is no such base.
int32_t DistanceFromHomeBase(const GameData& data) {
  int32_t distance = NO_DISTANCE;
  const int32_t home = FindFirstBaseOfSideV1(data, SIDE_ALLIED);
  if (!IsUnitIndex(data, home)) return distance;
  const Unit& base = data.units[home];
  for (const Unit& unit : Units(data)) {
    if ((unit.control & CONTROL_SIDE_MASK) != CONTROL_PLAYER) continue;
    distance = std::min(distance, std::abs(unit.x - base.x) + std::abs(unit.y - base.y));
  }
  return distance;
}

int32_t PickCpuUnit(GameData& data) {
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
    return 1;
  }
  Unit& unit = *acting;
  unit.defensive = unit.hp < DEFENSIVE_HP ? 1 : 0;
  if (distance < DEFENSIVE_DISTANCE) unit.defensive = 1;
  if (unit.kind != KIND_BASE) unit.defensive = 0;
  cpu.cpuUnit = static_cast<int32_t>(acting - units.begin());
  data.cursorX = unit.x;
  data.cursorY = unit.y;
  cpu.cpuStep = CPU_CHOOSE_TARGET;
  return -1;
}

void ChooseCpuTarget(GameData& data, Unit& unit) {
  CpuState& cpu = data.cpu;
  const int32_t result = SelectAttackTarget(data, unit, cpu.cpuTarget, SIDE_ALLIED, 0);
  if (result == 1) {
    cpu.cpuStep = CPU_BATTLE;
  } else if (result == 2) {
    if (unit.kind == KIND_BASE) {
      MarkActed(unit);
      cpu.cpuStep = CPU_PICK_UNIT;
    } else {
      cpu.cpuStep = CPU_PLAN_MOVE;
    }
  }
}

// A unit that moved does not attack in the same step.
void MoveCpuUnit(GameData& data, Unit& unit) {
  if (MoveUnit(data, unit) != 1) return;
  MarkActed(unit);
  data.cpu.cpuStep = CPU_PICK_UNIT;
}

void FightCpuBattle(GameData& data, Host& host, Unit& unit) {
  CpuState& cpu = data.cpu;
  if (ResolveBattleV1(data, host, unit, data.units[cpu.cpuTarget]) != 1) return;
  --unit.actionCount;
  MarkActed(unit);
  cpu.cpuStep = CPU_PICK_UNIT;
}

}  // namespace

void PlanCpuMoveV1(GameData& data, Unit& unit, int32_t& destX, int32_t& destY) {
  const int32_t target = FindFirstBaseOfSideV1(data, unit.defensive != 0 ? SIDE_ALLIED : SIDE_JAPAN);
  PlanMoveTowards(data, unit, target, TARGET_COST, destX, destY);
}

int32_t RunCpuStepV1(GameData& data, Host& host) {
  static constexpr CpuSteps CPU_STEPS_V1{
      .pickUnit = PickCpuUnit,
      .chooseTarget = ChooseCpuTarget,
      .planMove = PlanCpuMoveV1,
      .move = MoveCpuUnit,
      .fight = FightCpuBattle,
  };
  return RunCpuSteps(data, host, CPU_STEPS_V1);
}

void AbandonCpuStepV1(GameData& data) {
  if (data.cpu.cpuStep == CPU_BATTLE) AbandonBattleV1(data);
  AbandonOrders(data);
  data.cpu = CpuState{};
}

}  // namespace first_edition
