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
// -1 while the game goes on; 1 or 2 otherwise.
int32_t CheckVictory(const GameData& data);
// Units of the controller still to act; marks every parked unit as having acted.
int32_t CountUnitsToAct(GameData& data, int32_t controller);

}  // namespace game
