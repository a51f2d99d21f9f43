#pragma once
// The unit searches that several rules share.
#include <cstdint>

#include "game_data.h"

namespace game {

// First unit (0..54) on (x, y) whose status is not STATUS_OFF; -1 when none.
int32_t FindUnitAt(const GameData& data, int32_t x, int32_t y);
// First base among units 0..46 whose owner differs from owner; -1 when none.
int32_t FindFirstBaseNotOwnedBy(const GameData& data, int32_t owner);
// First cruiser, carrier or battleship among units 0..46 with x below 17 whose
// owner differs from owner; -1 when none.
int32_t FindFirstShipNotOwnedBy(const GameData& data, int32_t owner);

}  // namespace game
