#pragma once
// The new game, and the operations that frame each step of a phase.
#include <cstdint>

#include "game_data.h"
#include "host.h"

namespace game {

// Cursor to (8, 8), the edition's order of battle, and the new game's looping music.
void StartNewGame(GameData& data, Host& host);
// Readies the units of one controller (0 player, 1 computer); all others count as acted.
void ActivateSide(GameData& data, int32_t controller);
// Units of controller next to the edition's home base for controller are restored.
void ResupplyAtBase(GameData& data, int32_t controller);
// What CheckVictory finds; the steps of a phase wait while it is not GAME_GOES_ON.
enum VictoryCheck : int32_t {
  GAME_GOES_ON = -1,
  // No Allied unit in play, or the first base that the Allies do not hold is out of play.
  ALLIED_SIDE_BEATEN = 1,
  JAPANESE_SIDE_BEATEN = 2,  // no Japanese unit in play
};
VictoryCheck CheckVictory(const GameData& data);
// Units of the controller still to act; marks every parked unit as having acted.
int32_t CountUnitsToAct(GameData& data, int32_t controller);

}  // namespace game
