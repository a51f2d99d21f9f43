/*
 * Runs the first edition's game as a state machine: RunStep picks a handler by data.gameState, and
 * the handler either stores the next state there or leaves it so that the next tick resumes the
 * same work. A turn start brings in the sorties and leads to the player's step, while the
 * computer's step ends in StartNextPhase; once the last turn has passed, the turn start leads to
 * the verdict instead. ORDER_STATES_V1 hands the shared order handling this edition's states,
 * battle and computer step.
 */
#include "game_tick_v1.h"

#include <array>

#include "battle_v1.h"
#include "constants_v1.h"
#include "cpu_player_v1.h"
#include "game/new_game.h"
#include "game/order_states.h"
#include "game/player_orders.h"
#include "game/turn_steps.h"
#include "reinforcements_v1.h"

namespace first_edition {

using namespace game;

namespace {

// The sorties of a turn start: the most ships of each side and kind that come in.
struct Sorties {
  // The field order is the column order of SORTIE_SCHEDULE: turn 2's row {2, 4, 4, 2, 1, 4} allows
  // Japan 2 carriers, 4 battleships and 4 cruisers, and the Allies 2, 1 and 4.
  int32_t japanCarriers, japanBattleships, japanCruisers;
  int32_t alliedCarriers, alliedBattleships, alliedCruisers;
};

// Indexed by turn - 1; 0 makes no call.
constexpr std::array<Sorties, LAST_TURN_V1> SORTIE_SCHEDULE{{
    {1, 0, 2, 1, 0, 2},
    {2, 4, 4, 2, 1, 4},
    {1, 2, 4, 3, 4, 4},
    {2, 4, 4, 3, 4, 4},
    {1, 2, 4, 3, 4, 4},
    {4, 6, 6, 3, 4, 4},
    {1, 2, 4, 3, 4, 4},
    {4, 6, 6, 3, 4, 4},
    {1, 2, 4, 3, 4, 4},
    {4, 6, 6, 3, 4, 4},
}};

// The functions are matched by position. The two Abandon functions share one signature, so
// swapping them would not show up as a type error.
constexpr OrderStates ORDER_STATES_V1 =
    OrderStatesOf<GameStateV1>(ResolveBattleV1, AbandonBattleV1, AbandonCpuStepV1, RunCpuStepV1);

void RunTitle(GameData& data, Host& host) { LeaveTitle(data, host, ORDER_STATES_V1); }

void RunNewGame(GameData& data, Host& host) {
  StartNewGame(data, host);
  // The selection may be -1, so the index is checked before the unit is given its full movement as
  // actions.
  if (IsUnitIndex(data, data.selectedUnit)) {
    Unit& first = data.units[data.selectedUnit];
    first.actionCount = first.movement;
  }
  // PickCpuUnit compares control with CONTROL_CPU as a whole, so a flag left over here would keep
  // an Allied unit from being picked.
  for (Unit& unit : Units(data)) unit.control &= ~CONTROL_FLAGS_MASK;
  data.gameState = STATE_TURN_START;
}

void BringSorties(GameData& data, Host& host) {
  // Keeps turn - 1 inside the ten rows of the schedule.
  if (data.turn < 1 || data.turn > LAST_TURN_V1) return;
  const Sorties& s = SORTIE_SCHEDULE[data.turn - 1];
  const std::array<std::array<int32_t, 3>, 6> calls{{
      {SIDE_JAPAN, KIND_CARRIER, s.japanCarriers},
      {SIDE_JAPAN, KIND_BATTLESHIP, s.japanBattleships},
      {SIDE_JAPAN, KIND_CRUISER, s.japanCruisers},
      {SIDE_ALLIED, KIND_CARRIER, s.alliedCarriers},
      {SIDE_ALLIED, KIND_BATTLESHIP, s.alliedBattleships},
      {SIDE_ALLIED, KIND_CRUISER, s.alliedCruisers},
  }};
  // Turn 1, {1, 0, 2, 1, 0, 2}, makes four calls: Japan's carriers and cruisers, then the Allies'.
  for (const auto& [side, kind, count] : calls)
    if (count > 0) ReinforceV1(data, host, side, kind, count);
}

void RunTurnStart(GameData& data, Host& host) {
  ParkShipsOffBoard(data);
  // Counted up before the sorties, which take their schedule row from the new turn. Leaving turn
  // 10 gives 11, which goes to the verdict with no announcement or sorties.
  ++data.turn;
  if (data.turn > LAST_TURN_V1) {
    data.gameState = STATE_VERDICT;
    return;
  }
  AnnounceTurn(data, host);
  CountSuppressedTurns(data);
  // The phase is 0 while the sorties come in and 1 by the time it is announced.
  data.phase = 0;
  BringSorties(data, host);
  ++data.phase;
  AnnouncePhase(data, host);
  data.gameState = STATE_PLAYER_STEP_START;
}

void RunPlayerStepStart(GameData& data) {
  StartStepOf(data, SIDE_JAPAN);
  data.gameState = STATE_SELECT_UNIT;
}

void RunSelectUnit(GameData& data) {
  // Tested on each tick spent in this state, before the cursor is read, so no unit can be picked
  // once the game is decided.
  if (CheckVictory(data) != GAME_GOES_ON) return;
  switch (PickUnitAtCursor(data, data.selectedUnit)) {
    case PICK_CLICKED: data.gameState = STATE_SELECT_DESTINATION; break;
    case PICK_HOVERED:
    case PICK_NOT_ORDERABLE: ShowHoveredUnit(data); break;
    case PICK_NONE: data.selectedUnit = data.targetUnit = -1; break;
  }
}

void RunCpuStepStart(GameData& data) {
  StartStepOf(data, SIDE_ALLIED);
  data.gameState = STATE_CPU_STEP;
}

void RunCpuStepState(GameData& data, Host& host) {
  // Until RunComputerStep reports the end, the state stays as it is and the next tick carries on
  // with the same step.
  if (RunComputerStep(data, host, ORDER_STATES_V1)) StartNextPhase(data, host, ORDER_STATES_V1, LAST_PHASE_V1);
}

// By the ratio of the points: decisive when the Allies have at most three
// fifths of Japan's, a win when Japan has more, else the defeat.
void RunVerdict(GameData& data, Host& host) {
  const int64_t japan = data.vpJapan, allied = data.vpAllied;
  // Cross-multiplied in 64 bits, which avoids both division and overflow. With Japan at 50, 30
  // Allied points are still decisive (150 <= 150) and 31 make it a minor victory (155 > 150); 50
  // to 50 is a defeat.
  if (allied * 5 <= japan * 3) host.ShowBoard(Board::MajorVictory);
  else if (japan > allied) host.ShowBoard(Board::MinorVictory);
  else host.ShowBoard(Board::Defeat);
  // RunStep has no handler for this state, so the board is shown once and later ticks do nothing
  // here.
  data.gameState = STATE_ENDED;
}

bool RunStep(GameData& data, Host& host) {
  // Checked ahead of the switch, so no handler runs in a tick whose state lacks the selection it
  // needs.
  if (!HasSelectionFor(data, ORDER_STATES_V1)) return true;
  switch (data.gameState) {
    case STATE_TITLE: RunTitle(data, host); break;
    case STATE_NEW_GAME: RunNewGame(data, host); break;
    case STATE_TURN_START: RunTurnStart(data, host); break;
    case STATE_PLAYER_STEP_START: RunPlayerStepStart(data); break;
    case STATE_SELECT_UNIT: RunSelectUnit(data); break;
    case STATE_SELECT_DESTINATION: RunSelectDestination(data, ORDER_STATES_V1); break;
    case STATE_MOVING: RunMoving(data, ORDER_STATES_V1); break;
    case STATE_SELECT_TARGET: RunSelectTarget(data, ORDER_STATES_V1); break;
    case STATE_BATTLE: RunBattle(data, host, ORDER_STATES_V1); break;
    case STATE_CPU_STEP_START: RunCpuStepStart(data); break;
    case STATE_CPU_STEP: RunCpuStepState(data, host); break;
    case STATE_VERDICT: RunVerdict(data, host); break;
    default: break;
  }
  return true;
}

}  // namespace

void RunGameTickV1(GameData& data, Host& host) {
  RunGuardedTick(data, [&] {
    RunTickAround(data, host, ORDER_STATES_V1, RunStep);
    return 0;
  });
}

}  // namespace first_edition
