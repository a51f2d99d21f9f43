#pragma once
// What both editions' state machines do alike: the frame of a tick, the
// title, the start of a side's step, the states in which the player's chosen
// unit moves and fights, the computer's step and the next phase, the wind-up
// of a rule that a menu command interrupted, and the guard against a tick
// inside another. Each machine gives its own state numbers, its own battle
// and its own computer player.
#include <cstdint>

#include "game_data.h"
#include "host.h"
#include "progress.h"

namespace game {

// An edition's state numbers under the names both editions give them, and
// the rules of its own that the shared states run.
struct OrderStates {
  int32_t title;
  int32_t newGame;
  int32_t turnStart;
  int32_t playerStepStart;
  int32_t selectUnit;
  int32_t selectDestination;
  int32_t moving;
  int32_t selectTarget;
  int32_t battle;
  int32_t cpuStepStart;
  int32_t cpuStep;
  int32_t ended;
  // The edition's battle (FINISHED when it is over) and the
  // wind-ups of a battle and of a computer step left half-done.
  Progress (*resolveBattle)(GameData& data, Host& host, Unit& attacker, Unit& defender);
  void (*abandonBattle)(GameData& data);
  void (*abandonCpuStep)(GameData& data);
  // The edition's computer player: FINISHED when no unit of its is left to act.
  Progress (*runCpuStep)(GameData& data, Host& host);
};

// The numbers of State, an edition's enumeration of its game states, with
// the edition's battle and computer player.
template <class State>
constexpr OrderStates OrderStatesOf(decltype(OrderStates::resolveBattle) resolveBattle,
                                    decltype(OrderStates::abandonBattle) abandonBattle,
                                    decltype(OrderStates::abandonCpuStep) abandonCpuStep,
                                    decltype(OrderStates::runCpuStep) runCpuStep) {
  return {
      .title = State::STATE_TITLE,
      .newGame = State::STATE_NEW_GAME,
      .turnStart = State::STATE_TURN_START,
      .playerStepStart = State::STATE_PLAYER_STEP_START,
      .selectUnit = State::STATE_SELECT_UNIT,
      .selectDestination = State::STATE_SELECT_DESTINATION,
      .moving = State::STATE_MOVING,
      .selectTarget = State::STATE_SELECT_TARGET,
      .battle = State::STATE_BATTLE,
      .cpuStepStart = State::STATE_CPU_STEP_START,
      .cpuStep = State::STATE_CPU_STEP,
      .ended = State::STATE_ENDED,
      .resolveBattle = resolveBattle,
      .abandonBattle = abandonBattle,
      .abandonCpuStep = abandonCpuStep,
      .runCpuStep = runCpuStep,
  };
}

// One call of an edition's machine around runStep, the step of its current state.
// Before the step: the music starts again if it has stopped (except on the
// title board), and a rule left half-done is wound up.
// After it: the tick count goes up; then, except on the title and ending
// boards, the overlay takes the player's selection (not during the computer's
// step) and the per-frame model lists are rebuilt.
// false when the step ended the call early (runStep gave false).
bool RunTickAround(GameData& data, Host& host, const OrderStates& states, bool (*runStep)(GameData&, Host&));

// The title board waits for exactly a click: then the play board, the
// music and the opening movie, and the new game next. false without the click.
bool LeaveTitle(GameData& data, Host& host, const OrderStates& states);

// The start of side's step of a phase: the other side's units are resupplied
// at their base, the overlay's selection clears, and side's units become
// ready to act while all others count as having acted.
void StartStepOf(GameData& data, int32_t side);
// The unit under the cursor that is none of the player's ready units: a
// computer unit goes to the overlay's second panel and the selection clears;
// any other clears the second panel.
void ShowHoveredUnit(GameData& data);

// The computer's step: one sub-step on every second tick while no side has
// won; true once no computer unit is left to act.
bool RunComputerStep(GameData& data, Host& host, const OrderStates& states);
// After the computer's step: a new turn when no ship is on the board or the
// phase was lastPhase, else the next phase with its message; true for the
// next phase.
bool StartNextPhase(GameData& data, Host& host, const OrderStates& states, int32_t lastPhase);

// The player's unit: its destination, its move, its target and its battle.
void RunSelectDestination(GameData& data, const OrderStates& states);
void RunMoving(GameData& data, const OrderStates& states);
void RunSelectTarget(GameData& data, const OrderStates& states);
void RunBattle(GameData& data, Host& host, const OrderStates& states);
// The selected unit has acted: the next one, or the computer's step.
void FinishPlayerAction(GameData& data, const OrderStates& states);

// Marks the rule of the current step as going on (or finished) for the wind-up.
void KeepUnfinished(GameData& data, bool goingOn);
// Before a tick: a rule left half-done by a state that the machine has since
// left is wound up, so that the next one starts at its first step.
void WindUpUnfinishedRule(GameData& data, const OrderStates& states);
// false when the state needs the player's selected unit and there is none:
// the machine goes back to the unit choice.
bool HasSelectionFor(GameData& data, const OrderStates& states);

// No ship of either side has an x below PARKED_X.
bool NoShipOnBoard(const GameData& data);

// Runs tick unless a tick is already running (a dialog opened inside a tick
// runs its own message loop, in which the timer keeps firing); -1 then.
template <class Tick>
int32_t RunGuardedTick(GameData& data, Tick tick) {
  if (data.tick.running) return -1;
  data.tick.running = true;
  const int32_t result = tick();
  data.tick.running = false;
  return result;
}

}  // namespace game
