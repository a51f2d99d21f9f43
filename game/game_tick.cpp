/*
 * Advances the campaign by one timer tick. RunGameTick wraps RunStep, which picks a handler by
 * gameState, and handlers pass control on by writing the next state, so a state that writes
 * nothing runs again on the next tick. Order, battle and computer steps take
 * CAMPAIGN_ORDER_STATES, the table that ties them to this edition's states and callbacks. A
 * handler that returns false ends the tick early, and the caller then gets -1 instead of a unit
 * index.
 */
#include "game_tick.h"

#include "battle_sequence.h"
#include "campaign_events.h"
#include "cpu_player.h"
#include "game_state.h"
#include "new_game.h"
#include "order_states.h"
#include "player_orders.h"
#include "turn_start.h"

namespace game {

namespace {

constexpr OrderStates CAMPAIGN_ORDER_STATES =
    OrderStatesOf<GameState>(ResolveBattle, AbandonBattle, AbandonCpuStep, RunCpuStep);

void RunTitle(GameData& data, Host& host) {
  if (LeaveTitle(data, host, CAMPAIGN_ORDER_STATES)) data.campaign.peaceStatus = PEACE_NONE;
}

void RunNewGame(GameData& data, Host& host) {
  StartNewGame(data, host);
  // Has to follow StartNewGame, which builds the table these flags belong to. The loop covers the
  // whole array, not just the units the edition uses.
  for (Unit& unit : data.units) unit.control &= ~CONTROL_FLAGS_MASK;
  data.gameState = STATE_TURN_START;
}

// false when the talks ended in peace (the tick ends early).
bool RunPlayerStepStart(GameData& data) {
  ClearSkipFlags(data.battle);
  // Tested before the step is started, so talks that end in peace leave no Japanese step half
  // begun.
  if (CheckPeaceEnd(data)) return false;
  StartStepOf(data, SIDE_JAPAN);
  data.gameState = STATE_SELECT_UNIT;
  return true;
}

void RunSelectUnit(GameData& data) {
  if (CheckVictory(data) != GAME_GOES_ON) return;
  // Saved before the pick, because this index is what the tick returns and what the reconnaissance
  // state acts on.
  data.lastSelectedUnit = data.selectedUnit;
  // Of these results only a click changes the state here. Empty sea clears both selections, while
  // a hovered unit stays selected and just loses its target.
  switch (PickUnitAtCursor(data, data.selectedUnit)) {
    case PICK_NONE: data.selectedUnit = data.targetUnit = -1; break;
    case PICK_CLICKED: data.gameState = STATE_SELECT_DESTINATION; break;
    case PICK_HOVERED: data.targetUnit = -1; break;
    case PICK_NOT_ORDERABLE: ShowHoveredUnit(data); break;
  }
}

void RunReconnaissanceState(GameData& data, Host& host) {
  // The saved index can be -1 after a pick that found nothing, so it is checked before it indexes
  // the table. The state returns to unit selection either way.
  if (IsUnitIndex(data, data.lastSelectedUnit)) {
    RunReconnaissance(data, host, data.lastSelectedUnit);
    data.units[data.lastSelectedUnit].control |= CONTROL_ACTED;
  }
  data.gameState = STATE_SELECT_UNIT;
}

void RunCpuStepStart(GameData& data) {
  data.hideRangeMarkers = 1;
  StartStepOf(data, SIDE_ALLIED);
  data.gameState = STATE_CPU_STEP;
}

void RunCpuStepState(GameData& data, Host& host) {
  // The phase moves on only in a tick where the computer reports that its step is done. The range
  // markers hidden at the start of that step return only if StartNextPhase also succeeds.
  if (!RunComputerStep(data, host, CAMPAIGN_ORDER_STATES)) return;
  if (StartNextPhase(data, host, CAMPAIGN_ORDER_STATES, LAST_PHASE)) data.hideRangeMarkers = 0;
}

void RunVerdict(GameData& data, Host& host) {
  // An accepted peace outranks the points. Otherwise a major victory needs five thirds of the
  // Allied points: against 30, Japan needs 50, 31 to 49 is a minor victory, and 30 or less is a
  // defeat. Working in double keeps the fraction, so against 31 the bound is 51.67 and 51 points
  // are not enough.
  if (data.campaign.peaceStatus == PEACE_ACCEPTED) host.ShowBoard(Board::Peace);
  else if (static_cast<double>(data.vpAllied) * 5.0 / 3.0 <= data.vpJapan) host.ShowBoard(Board::MajorVictory);
  else if (data.vpJapan > data.vpAllied) host.ShowBoard(Board::MinorVictory);
  else host.ShowBoard(Board::Defeat);
  // The ended state has no case in RunStep, so the ending board is shown once and not again on
  // every tick.
  data.gameState = STATE_ENDED;
}

// The step of the current state; false when it ended the tick early.
bool RunStep(GameData& data, Host& host) {
  // Without a usable selection the step is skipped, yet the tick still counts as complete.
  if (!HasSelectionFor(data, CAMPAIGN_ORDER_STATES)) return true;
  switch (data.gameState) {
    case STATE_TITLE: RunTitle(data, host); break;
    case STATE_NEW_GAME: RunNewGame(data, host); break;
    case STATE_TURN_START: return RunTurnStart(data, host);
    case STATE_PLAYER_STEP_START: return RunPlayerStepStart(data);
    case STATE_SELECT_UNIT: RunSelectUnit(data); break;
    case STATE_SELECT_DESTINATION: RunSelectDestination(data, CAMPAIGN_ORDER_STATES); break;
    case STATE_MOVING: RunMoving(data, CAMPAIGN_ORDER_STATES); break;
    case STATE_RECONNAISSANCE: RunReconnaissanceState(data, host); break;
    case STATE_SELECT_TARGET: RunSelectTarget(data, CAMPAIGN_ORDER_STATES); break;
    case STATE_BATTLE: RunBattle(data, host, CAMPAIGN_ORDER_STATES); break;
    case STATE_CPU_STEP_START: RunCpuStepStart(data); break;
    case STATE_CPU_STEP: RunCpuStepState(data, host); break;
    case STATE_VERDICT: RunVerdict(data, host); break;
    default: break;
  }
  return true;
}

}  // namespace

int32_t RunGameTick(GameData& data, Host& host) {
  return RunGuardedTick(data, [&] {
    return RunTickAround(data, host, CAMPAIGN_ORDER_STATES, RunStep) ? data.lastSelectedUnit : -1;
  });
}

}  // namespace game
