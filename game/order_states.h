#pragma once
// What both editions' state machines do alike: the states in which the
// player's chosen unit moves and fights, the wind-up of a rule that a menu
// command interrupted, and the guard against a tick inside another. Each
// machine gives its own state numbers and its own battle.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

struct OrderStates {
  int32_t selectUnit;
  int32_t selectDestination;
  int32_t moving;
  int32_t selectTarget;
  int32_t battle;
  int32_t cpuStepStart;
  int32_t cpuStep;
  // The edition's battle (-1 while it runs, 1 when it is over) and the
  // wind-ups of a battle and of a computer step left half-done.
  int32_t (*resolveBattle)(GameData& data, Host& host, Unit& attacker, Unit& defender);
  void (*abandonBattle)(GameData& data);
  void (*abandonCpuStep)(GameData& data);
};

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

// No ship of either side has an x below 50.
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
