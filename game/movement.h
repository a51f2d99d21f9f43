#pragma once
// Movement ranges, paths and moves.
#include <cstdint>

#include "game_data.h"

namespace game {

void MarkUnitsOnGrid(GameData& data, int32_t controller, int32_t value);
void FloodRange(GameData& data, int32_t x, int32_t y, int32_t points, int32_t kind, Grid& grid);
void FloodCost(GameData& data, int32_t x, int32_t y, int32_t cost, int32_t kind, Grid& grid);
// The unit's range from (x, y) into workGrid; the caller clears workGrid first.
void ComputeRange(GameData& data, int32_t x, int32_t y, const Unit& unit, int32_t forCpu);
void SearchPath(GameData& data, int32_t x, int32_t y);
// The path from the cursor cell to the destination, as step numbers in markGrid.
void BuildPath(GameData& data);
int32_t StepAlongPath(GameData& data, Unit& unit);
// One tick of a move: -1 while it goes on, 1 on the tick after arrival.
int32_t MoveUnit(GameData& data, Unit& unit);

}  // namespace game
