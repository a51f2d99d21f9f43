#pragma once
// An empty board for the movement and order tests: the order of battle with
// every unit, the bases too, parked off the board until a test places it.
#include <gtest/gtest.h>

#include "game/game_data.h"
#include "game/grid.h"
#include "game/movement.h"
#include "game/order_of_battle.h"

namespace testing_support {

inline constexpr int kAlliedCarrier = 0;
inline constexpr int kAlliedCarrier2 = 1;
inline constexpr int kAlliedBattleship = 11;
inline constexpr int kAlliedCruiser = 14;
inline constexpr int kAlliedCruiser2 = 15;
inline constexpr int kJapaneseCarrier = 19;
inline constexpr int kJapaneseCarrier2 = 20;
inline constexpr int kJapaneseBattleship = 23;
inline constexpr int kJapaneseCruiser = 30;
inline constexpr int kJapaneseCruiser2 = 31;
inline constexpr int kAlliedBase = 35;
inline constexpr int kJapaneseBase = 42;

class EmptyBoardTest : public ::testing::Test {
 protected:
  // Also called again by table tests, for a fresh game per case.
  void SetUp() override {
    data = game::GameData{};
    game::BuildOrderOfBattle(data);
    for (game::Unit& unit : data.units) unit.x = unit.y = game::PARK_ALLIED;
  }
  game::Unit& Place(int i, int32_t x, int32_t y) {
    data.units[i].x = x;
    data.units[i].y = y;
    return data.units[i];
  }
  int32_t Work(int32_t x, int32_t y) const { return data.workGrid[game::CellIndex(x, y)]; }
  int32_t Mark(int32_t x, int32_t y) const { return data.markGrid[game::CellIndex(x, y)]; }
  // The unit's range from its own cell, as the orders compute it.
  void Range(const game::Unit& unit, int32_t forCpu = 0) {
    game::FillGrid(data.workGrid, 0);
    game::ComputeRange(data, unit.x, unit.y, unit, forCpu);
  }
  // Sets up a move of unit to (x, y) as the orders do: the range from the
  // unit's cell, the destination, the cursor on the unit.
  void StartMove(const game::Unit& unit, int32_t x, int32_t y) {
    data.cursorX = unit.x;
    data.cursorY = unit.y;
    Range(unit, (unit.control & game::CONTROL_SIDE_MASK) == game::CONTROL_CPU);
    data.movement.destX = x;
    data.movement.destY = y;
  }
  game::GameData data;
};

}  // namespace testing_support
