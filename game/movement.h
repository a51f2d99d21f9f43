#pragma once
// Movement ranges, paths and moves.
#include <array>
#include <cstdint>

#include "game_data.h"
#include "progress.h"

namespace game {

inline constexpr int TERRAIN_TYPE_COUNT = 5;

// What entering a cell of each terrain costs each unit kind; GRID_BLOCKED is impassable.
inline constexpr std::array<std::array<int32_t, TERRAIN_TYPE_COUNT>, 12> MOVE_COST{{
    {99, 99, 99, 99, 0},  // base
    {99, 1, 1, 2, 0},     // cruiser
    {99, 1, 2, 4, 0},     // carrier
    {99, 1, 3, 4, 0},     // battleship
    {0, 0, 0, 0, 0},      // the aircraft types
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
}};

// Writes value at the cell of every unit in play on the board whose controller nibble is controller.
void MarkUnitsOnGrid(GameData& data, int32_t controller, int32_t value);
// Fills grid with the most movement points left on arrival over all routes from (x, y).
void FloodRange(GameData& data, int32_t x, int32_t y, int32_t points, int32_t kind, Grid& grid);
// Fills grid with the least entry cost from (x, y); inner cells start at 99, the edge at 0.
void FloodCost(GameData& data, int32_t x, int32_t y, int32_t cost, int32_t kind, Grid& grid);
// ComputeRange's forCpu: whose move the range is for; the other side's units block it.
inline constexpr int32_t RANGE_FOR_PLAYER = 0;
inline constexpr int32_t RANGE_FOR_CPU = 1;
// The unit's range from (x, y) into workGrid; the caller clears workGrid first.
void ComputeRange(GameData& data, int32_t x, int32_t y, const Unit& unit, int32_t forCpu);
void SearchPath(GameData& data, int32_t x, int32_t y);
// The path from the cursor cell to the destination, as step numbers in markGrid.
// A search that finds nothing leaves bestPathLength at PATH_CAPACITY and markGrid clear.
void BuildPath(GameData& data);
// One cell along the path; FINISHED on its last cell.
Progress StepAlongPath(GameData& data, Unit& unit);
// One tick of a move: FINISHED on the tick after arrival.
Progress MoveUnit(GameData& data, Unit& unit);

}  // namespace game
