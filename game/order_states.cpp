/*
 * Frames each tick around the current state's step and holds the steps that take the player's unit
 * from destination through move and target to battle. A rule that needs more ticks leaves its
 * state in unfinishedState through KeepUnfinished; at the next tick WindUpUnfinishedRule compares
 * that mark with gameState and resets the rule if the machine has gone elsewhere. The player's
 * steps index the units with selectedUnit unchecked, so HasSelectionFor has to pass before them.
 */
#include "order_states.h"

#include <algorithm>

#include "movement.h"
#include "movies.h"
#include "new_game.h"
#include "player_orders.h"
#include "selection.h"
#include "turn_steps.h"

namespace game {

bool RunTickAround(GameData& data, Host& host, const OrderStates& states, bool (*runStep)(GameData&, Host&)) {
  if (data.gameState != states.title && !host.IsMusicPlaying()) host.PlayMusic();
  WindUpUnfinishedRule(data, states);
  // Taken before the step runs, because KeepUnfinished marks this state and not gameState, which
  // the step may already have changed.
  data.stateAtTick = data.gameState;
  if (!runStep(data, host)) return false;
  ++data.tickCount;
  // Read after the step, so a step that has just entered the title or ending board skips the
  // overlay and the models in the same tick.
  const int32_t state = data.gameState;
  if (state == states.title || state == states.ended) return true;
  if (state != states.cpuStepStart && state != states.cpuStep)
    SyncSelection(data, data.selectedUnit, data.targetUnit, SELECTION_SHOW);
  host.RebuildPlacedModels();
  return true;
}

bool LeaveTitle(GameData& data, Host& host, const OrderStates& states) {
  if (data.inputCode != INPUT_CLICK) return false;
  data.gameState = states.newGame;
  host.ShowBoard(Board::Map);
  host.InitMusic();
  PlayMovie(data, host, MOVIE_OPENING);
  // Used up here, so that the click that left the title is not read again as input by a later
  // state.
  data.inputCode = 0;
  return true;
}

void StartStepOf(GameData& data, int32_t side) {
  ResupplyAtBase(data, OtherSide(side));
  // Both indices go by reference and become -1 too, so the step begins with no unit chosen.
  SyncSelection(data, data.selectedUnit, data.targetUnit, SELECTION_CLEAR);
  ActivateSide(data, side);
}

void ShowHoveredUnit(GameData& data) {
  // selectedUnit holds the hovered unit on entry. If unit 7 is a computer unit, targetUnit becomes
  // 7 and selectedUnit -1; otherwise selectedUnit stays as it is. The index test comes first
  // because it guards the array access.
  if (IsUnitIndex(data, data.selectedUnit) &&
      (data.units[data.selectedUnit].control & CONTROL_SIDE_MASK) == CONTROL_CPU) {
    data.targetUnit = data.selectedUnit;
    data.selectedUnit = -1;
  } else {
    data.targetUnit = -1;
  }
}

bool RunComputerStep(GameData& data, Host& host, const OrderStates& states) {
  // Marked before the early returns, so a tick that only waits still counts as a computer step
  // under way.
  KeepUnfinished(data, true);
  // Victory is checked on every call, the computer's sub-step only on even counts: tick 4 runs
  // one, tick 5 does not.
  if (CheckVictory(data) != GAME_GOES_ON || data.tickCount % 2 != 0) return false;
  if (states.runCpuStep(data, host) == GOING_ON) return false;
  KeepUnfinished(data, false);
  return true;
}

bool StartNextPhase(GameData& data, Host& host, const OrderStates& states, int32_t lastPhase) {
  // With lastPhase 3, phase 2 goes on to 3 and phase 3 leads to the turn start.
  if (NoShipOnBoard(data) || data.phase > lastPhase - 1) {
    data.gameState = states.turnStart;
    return false;
  }
  ++data.phase;
  data.gameState = states.playerStepStart;
  AnnouncePhase(data, host);
  return true;
}

void KeepUnfinished(GameData& data, bool goingOn) { data.tick.unfinishedState = goingOn ? data.stateAtTick : -1; }

void WindUpUnfinishedRule(GameData& data, const OrderStates& states) {
  const int32_t unfinished = data.tick.unfinishedState;
  // An unchanged state means that the rule simply continues on this tick.
  if (unfinished < 0 || unfinished == data.gameState) return;
  data.tick.unfinishedState = -1;
  if (unfinished == states.cpuStep) {
    states.abandonCpuStep(data);
    // A computer step leaves the player's order steps alone; an interrupted battle resets both its
    // own state and the orders.
    return;
  }
  if (unfinished == states.battle) states.abandonBattle(data);
  AbandonOrders(data);
}

bool HasSelectionFor(GameData& data, const OrderStates& states) {
  const int32_t state = data.gameState;
  const bool needsUnit = state == states.selectDestination || state == states.moving ||
                         state == states.selectTarget || state == states.battle;
  if (!needsUnit || IsUnitIndex(data, data.selectedUnit)) return true;
  AbandonOrders(data);
  data.gameState = states.selectUnit;
  return false;
}

void FinishPlayerAction(GameData& data, const OrderStates& states) {
  // Set before the count below, which then already sees this unit as having acted.
  data.units[data.selectedUnit].control |= CONTROL_ACTED;
  data.gameState = CountUnitsToAct(data, SIDE_JAPAN) != 0 ? states.selectUnit : states.cpuStepStart;
}

void RunSelectDestination(GameData& data, const OrderStates& states) {
  const DestinationChoice choice = ChooseMoveDestination(data, data.units[data.selectedUnit]);
  if (choice == DESTINATION_MOVE) data.gameState = states.moving;
  else if (choice == DESTINATION_IN_PLACE) data.gameState = states.selectTarget;
  else if (choice == DESTINATION_CANCELLED) data.gameState = states.selectUnit;
  KeepUnfinished(data, choice == DESTINATION_WAITING);
}

void RunMoving(GameData& data, const OrderStates& states) {
  const bool arrived = MoveUnit(data, data.units[data.selectedUnit]) == FINISHED;
  if (arrived) data.gameState = states.selectTarget;
  KeepUnfinished(data, !arrived);
}

void RunSelectTarget(GameData& data, const OrderStates& states) {
  const TargetChoice choice =
      SelectAttackTarget(data, data.units[data.selectedUnit], data.targetUnit, SIDE_JAPAN, CHOSEN_BY_PLAYER);
  if (choice == TARGET_CHOSEN) data.gameState = states.battle;
  else if (choice == TARGET_NONE) FinishPlayerAction(data, states);
  KeepUnfinished(data, choice == TARGET_WAITING);
}

void RunBattle(GameData& data, Host& host, const OrderStates& states) {
  // Without a target the action ends with no battle. The mark is not touched, so a battle marked
  // on an earlier tick is wound up at the next one.
  if (!IsUnitIndex(data, data.targetUnit)) {
    FinishPlayerAction(data, states);
    return;
  }
  const bool over =
      states.resolveBattle(data, host, data.units[data.selectedUnit], data.units[data.targetUnit]) == FINISHED;
  if (over) FinishPlayerAction(data, states);
  KeepUnfinished(data, !over);
}

bool NoShipOnBoard(const GameData& data) {
  const auto units = Units(data);
  // Every unit that is not a base counts, whatever its side; with no units at all the answer is
  // true.
  return std::none_of(units.begin(), units.end(),
                      [](const Unit& unit) { return unit.kind != KIND_BASE && unit.x < PARKED_X; });
}

}  // namespace game
