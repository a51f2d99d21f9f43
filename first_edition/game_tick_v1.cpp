#include "game_tick_v1.h"

#include <array>

#include "battle_v1.h"
#include "constants_v1.h"
#include "cpu_player_v1.h"
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "game/movement.h"
#include "game/new_game.h"
#include "game/order_states.h"
#include "game/player_orders.h"
#include "game/selection.h"
#include "reinforcements_v1.h"

namespace first_edition {

using namespace game;

namespace {

// The sorties of a turn start: the most ships of each side and kind that come in.
struct Sorties {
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

void Tell(Host& host, const std::string& text, const char* caption) {
  host.ShowMessage(text.c_str(), caption, MessageButtons::Ok, MessageOwner::None);
}

void AnnouncePhase(GameData& data, Host& host) {
  Tell(host, FormatText("第%dフェイズが開始されます"_sj, data.phase), "フェイズ更新"_sj);
}

constexpr OrderStates ORDER_STATES_V1{
    .selectUnit = STATE_SELECT_UNIT,
    .selectDestination = STATE_SELECT_DESTINATION,
    .moving = STATE_MOVING,
    .selectTarget = STATE_SELECT_TARGET,
    .battle = STATE_BATTLE,
    .cpuStepStart = STATE_CPU_STEP_START,
    .cpuStep = STATE_CPU_STEP,
    .resolveBattle = ResolveBattleV1,
    .abandonBattle = AbandonBattleV1,
    .abandonCpuStep = AbandonCpuStepV1,
};

void RunTitle(GameData& data, Host& host) {
  if (data.inputCode != INPUT_CLICK) return;
  data.gameState = STATE_NEW_GAME;
  host.ShowBoard(Board::Map);
  host.InitMusic();
  data.movieIndex = 0;
  host.PlayMovie(data.movieIndex);
  data.inputCode = 0;
}

void RunNewGame(GameData& data, Host& host) {
  StartNewGame(data, host);
  if (IsUnitIndex(data, data.selectedUnit)) {
    Unit& first = data.units[data.selectedUnit];
    first.actionCount = first.movement;
  }
  for (Unit& unit : Units(data)) unit.control &= ~0xF0u;
  data.gameState = STATE_TURN_START;
}

void BringSorties(GameData& data, Host& host) {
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
  for (const auto& [side, kind, count] : calls)
    if (count > 0) ReinforceV1(data, host, side, kind, count);
}

void RunTurnStart(GameData& data, Host& host) {
  for (Unit& unit : Units(data)) {
    if (unit.kind == KIND_BASE) continue;
    unit.x = unit.y = unit.control == 0 ? PARK_JAPAN : PARK_ALLIED;
  }
  ++data.turn;
  if (data.turn > LAST_TURN_V1) {
    data.gameState = STATE_VERDICT;
    return;
  }
  Tell(host, FormatText("第%dターンが開始されます"_sj, data.turn), "ターン開始"_sj);
  for (Unit& unit : Units(data))
    if (unit.kind == KIND_BASE && unit.suppressed == 1) ++unit.suppressTurns;
  data.phase = 0;
  BringSorties(data, host);
  ++data.phase;
  AnnouncePhase(data, host);
  data.gameState = STATE_PLAYER_STEP_START;
}

void RunPlayerStepStart(GameData& data) {
  ResupplyAtBase(data, SIDE_ALLIED);
  SyncSelection(data, data.selectedUnit, data.targetUnit, 0);
  ActivateSide(data, SIDE_JAPAN);
  data.gameState = STATE_SELECT_UNIT;
}

void RunSelectUnit(GameData& data) {
  if (CheckVictory(data) != -1) return;
  switch (PickUnitAtCursor(data, data.selectedUnit)) {
    case 1: data.gameState = STATE_SELECT_DESTINATION; break;
    case 2:
    case 3:
      if (IsUnitIndex(data, data.selectedUnit) &&
          (data.units[data.selectedUnit].control & CONTROL_SIDE_MASK) == CONTROL_CPU) {
        data.targetUnit = data.selectedUnit;
        data.selectedUnit = -1;
      } else {
        data.targetUnit = -1;
      }
      break;
    case -1: data.selectedUnit = data.targetUnit = -1; break;
    default: break;
  }
}

void RunCpuStepStart(GameData& data) {
  ResupplyAtBase(data, SIDE_JAPAN);
  SyncSelection(data, data.selectedUnit, data.targetUnit, 0);
  ActivateSide(data, SIDE_ALLIED);
  data.gameState = STATE_CPU_STEP;
}

void RunCpuStepState(GameData& data, Host& host) {
  KeepUnfinished(data, true);
  if (CheckVictory(data) != -1 || data.tickCount % 2 != 0) return;
  if (RunCpuStepV1(data, host) == -1) return;
  KeepUnfinished(data, false);
  if (data.phase > LAST_PHASE_V1 - 1 || NoShipOnBoard(data)) {
    data.gameState = STATE_TURN_START;
    return;
  }
  ++data.phase;
  data.gameState = STATE_PLAYER_STEP_START;
  AnnouncePhase(data, host);
}

// By the ratio of the points: decisive when the Allies have at most three
// fifths of Japan's, a win when Japan has more, else the defeat.
void RunVerdict(GameData& data, Host& host) {
  const int64_t japan = data.vpJapan, allied = data.vpAllied;
  if (allied * 5 <= japan * 3) host.ShowBoard(Board::MajorVictory);
  else if (japan > allied) host.ShowBoard(Board::MinorVictory);
  else host.ShowBoard(Board::Defeat);
  data.gameState = STATE_ENDED;
}

void RunStep(GameData& data, Host& host) {
  if (!HasSelectionFor(data, ORDER_STATES_V1)) return;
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
}

int32_t RunTick(GameData& data, Host& host) {
  if (data.gameState != STATE_TITLE && !host.IsMusicPlaying()) host.PlayMusic();
  WindUpUnfinishedRule(data, ORDER_STATES_V1);
  data.stateAtTick = data.gameState;
  RunStep(data, host);
  ++data.tickCount;
  const int32_t state = data.gameState;
  if (state == STATE_TITLE || state == STATE_ENDED) return 0;
  if (state != STATE_CPU_STEP_START && state != STATE_CPU_STEP)
    SyncSelection(data, data.selectedUnit, data.targetUnit, 1);
  host.RebuildPlacedModels();
  return 0;
}

}  // namespace

void RunGameTickV1(GameData& data, Host& host) {
  RunGuardedTick(data, [&] { return RunTick(data, host); });
}

}  // namespace first_edition
