/*
 * Plays the computer side's step as a state machine that advances one sub-step per call and keeps
 * its place in data.cpu between calls. A picked unit first looks for a target from where it stands
 * and fights if it finds one; otherwise a base is done, while any other unit plans a move, makes
 * it and looks for a target once more. Each path leads back to the pick, which reports FINISHED
 * when it finds no unit to act. The sub-steps come in as a table of functions, so the dispatcher
 * and the shared pieces hold no campaign rules of their own.
 */
#include "cpu_player.h"

#include <algorithm>
#include <cstdlib>

#include "battle_sequence.h"
#include "movement.h"
#include "player_orders.h"
#include "selection.h"
#include "unit_lookup.h"

namespace game {

namespace {

constexpr int32_t DEFENSIVE_HP = 25;
constexpr int32_t DEFENSIVE_DISTANCE = 7;

bool TalksOn(const GameData& data) { return data.campaign.peaceStatus == PEACE_ACCEPTED; }

// The controller whose units the computer does not attack: its own normally,
// the player's while the talks are on (only rebels act then, against the Allies).
int32_t SparedSide(const GameData& data) { return TalksOn(data) ? SIDE_JAPAN : SIDE_ALLIED; }

// The pick compares the whole low control byte with CONTROL_CPU, so 0x01 becoming 0x11 is enough
// to take the unit out of the running.
void MarkActed(Unit& unit) { unit.control |= CONTROL_ACTED; }

// The smallest distance from the first Japanese ship on the board to a unit of
// the player's (of the computer's while the talks are on); 99 when there is no ship.
int32_t DistanceToFirstShip(const GameData& data) {
  const int32_t shipIndex = FindFirstShipNotOwnedBy(data, SIDE_ALLIED);
  if (shipIndex < 0) return NO_DISTANCE;
  return DistanceToNearest(data, data.units[shipIndex], TalksOn(data) ? CONTROL_CPU : CONTROL_PLAYER);
}

Progress PickCpuUnit(GameData& data) {
  CpuState& cpu = data.cpu;
  cpu.cpuUnit = -1;
  cpu.cpuTarget = -1;
  const int32_t distance = DistanceToFirstShip(data);

  const auto acting = std::find_if(data.units.begin(), data.units.end(), [](const Unit& unit) {
    return IsReadyToAct(unit.control, CONTROL_CPU) && unit.status != STATUS_OFF;
  });
  if (acting == data.units.end()) {
    cpu.cpuStep = CPU_PICK_UNIT;
    return FINISHED;
  }
  Unit& unit = *acting;
  SetStance(unit, distance);
  // While the talks are on only a rebel may act; a first ready unit of another camp ends the whole
  // computer step.
  if (TalksOn(data) && unit.camp != CAMP_REBEL) {
    cpu.cpuStep = CPU_PICK_UNIT;
    return FINISHED;
  }
  return TakeCpuUnit(data, static_cast<int32_t>(acting - data.units.begin()));
}

void ChooseCpuTarget(GameData& data, Unit& unit) { ChooseCpuTargetSparing(data, unit, SparedSide(data)); }

void MoveCpuUnit(GameData& data, Unit& unit) {
  CpuState& cpu = data.cpu;
  if (MoveUnit(data, unit) != FINISHED) return;
  // The pick is the default next step, set before the target choice so that only a chosen target
  // replaces it with a battle.
  cpu.cpuStep = CPU_PICK_UNIT;
  const TargetChoice choice = SelectAttackTarget(data, unit, cpu.cpuTarget, SparedSide(data), CHOSEN_BY_CPU);
  if (choice == TARGET_NONE) MarkActed(unit);
  else if (choice == TARGET_CHOSEN) cpu.cpuStep = CPU_BATTLE;
}

void FightCpuBattle(GameData& data, Host& host, Unit& unit) {
  CpuState& cpu = data.cpu;
  // A battle spans several calls; until it finishes, cpuStep stays at CPU_BATTLE and the unit is
  // not yet marked.
  if (ResolveBattle(data, host, unit, data.units[cpu.cpuTarget]) != FINISHED) return;
  unit.attackReady = 0;
  MarkActed(unit);
  cpu.cpuStep = CPU_PICK_UNIT;
}

}  // namespace

// A unit parked at x 400 is further off than NO_DISTANCE, so it never lowers the result below 99.
int32_t DistanceToNearest(const GameData& data, const Unit& from, uint32_t controller) {
  int32_t distance = NO_DISTANCE;
  for (const Unit& unit : Units(data)) {
    if ((unit.control & CONTROL_SIDE_MASK) != controller) continue;
    distance = std::min(distance, std::abs(from.x - unit.x) + std::abs(from.y - unit.y));
  }
  return distance;
}

void SetStance(Unit& unit, int32_t distance) {
  unit.defensive = unit.hp < DEFENSIVE_HP ? 1 : 0;
  if (distance < DEFENSIVE_DISTANCE) unit.defensive = 1;
  // Must come last, since it overrides both tests above: a base with 24 hp is defensive at any
  // distance, a ship with 10 hp never is.
  if (unit.kind != KIND_BASE) unit.defensive = 0;
}

Progress TakeCpuUnit(GameData& data, int32_t index) {
  data.cpu.cpuUnit = index;
  // The move planner measures the unit's range from the cursor, not from the unit, so the cursor
  // has to be on its cell before CPU_PLAN_MOVE.
  data.cursorX = data.units[index].x;
  data.cursorY = data.units[index].y;
  data.cpu.cpuStep = CPU_CHOOSE_TARGET;
  return GOING_ON;
}

void ChooseCpuTargetSparing(GameData& data, Unit& unit, int32_t sparedSide) {
  CpuState& cpu = data.cpu;
  // With a result other than the two handled below, cpuStep is unchanged and the choice runs again
  // at the next call.
  const TargetChoice choice = SelectAttackTarget(data, unit, cpu.cpuTarget, sparedSide, CHOSEN_BY_CPU);
  if (choice == TARGET_CHOSEN) {
    cpu.cpuStep = CPU_BATTLE;
  } else if (choice == TARGET_NONE) {
    if (unit.kind == KIND_BASE) {
      MarkActed(unit);
      cpu.cpuStep = CPU_PICK_UNIT;
    } else {
      cpu.cpuStep = CPU_PLAN_MOVE;
    }
  }
}

Progress RunCpuSteps(GameData& data, Host& host, const CpuSteps& steps) {
  CpuState& cpu = data.cpu;
  Progress result = GOING_ON;
  // A step past the pick needs its unit (and a battle its target); a state
  // without them starts over with a pick.
  const bool unitKnown =
      IsUnitIndex(data, cpu.cpuUnit) && (cpu.cpuStep != CPU_BATTLE || IsUnitIndex(data, cpu.cpuTarget));
  // Guards the indexing of data.units below. The reset uses up this call and returns GOING_ON, so
  // the pick itself follows at the next one.
  if (cpu.cpuStep != CPU_PICK_UNIT && !unitKnown) {
    cpu.cpuStep = CPU_PICK_UNIT;
  } else {
    switch (cpu.cpuStep) {
      case CPU_PICK_UNIT: result = steps.pickUnit(data); break;
      case CPU_CHOOSE_TARGET: steps.chooseTarget(data, data.units[cpu.cpuUnit]); break;
      case CPU_PLAN_MOVE:
        steps.planMove(data, data.units[cpu.cpuUnit], data.movement.destX, data.movement.destY);
        // Planning completes in a single call and its function does not touch cpuStep, so the
        // dispatcher moves on to CPU_MOVE itself.
        cpu.cpuStep = CPU_MOVE;
        break;
      case CPU_MOVE: steps.move(data, data.units[cpu.cpuUnit]); break;
      case CPU_BATTLE: steps.fight(data, host, data.units[cpu.cpuUnit]); break;
      default: cpu.cpuStep = CPU_PICK_UNIT; break;
    }
  }
  // Runs after a FINISHED pick too, when both indices are -1.
  SyncSelection(data, cpu.cpuTarget, cpu.cpuUnit, SELECTION_SHOW);
  return result;
}

Progress RunCpuStep(GameData& data, Host& host) {
  static constexpr CpuSteps CAMPAIGN_CPU_STEPS{
      .pickUnit = PickCpuUnit,
      .chooseTarget = ChooseCpuTarget,
      .planMove = PlanCpuMove,
      .move = MoveCpuUnit,
      .fight = FightCpuBattle,
  };
  return RunCpuSteps(data, host, CAMPAIGN_CPU_STEPS);
}

void AbandonCpuSteps(GameData& data, void (*abandonBattle)(GameData& data)) {
  // Has to read cpuStep before the state is reset below, as only a step in CPU_BATTLE has a battle
  // to wind up.
  if (data.cpu.cpuStep == CPU_BATTLE) abandonBattle(data);
  AbandonOrders(data);
  data.cpu = CpuState{};
}

void AbandonCpuStep(GameData& data) { AbandonCpuSteps(data, AbandonBattle); }

}  // namespace game
