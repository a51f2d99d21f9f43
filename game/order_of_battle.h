#pragma once
// The campaign's built-in order of battle and the set-up of the unit table from it.
#include <array>
#include <cstdint>

#include "game_data.h"

namespace game {

struct OrderOfBattleRow {
  int32_t kind;
  int32_t unitClass;
  int32_t x, y;
  int32_t altX, altY;
  const char* name;  // CP932
  int32_t supplyCost;
  int32_t arrivalTurn;
  int32_t side;
};

extern const std::array<OrderOfBattleRow, UNIT_COUNT> ORDER_OF_BATTLE;

// Clears the game's turn, points and flags, sets every unit up from its row,
// parks the ships and aircraft types off the board and refills the roster.
void BuildOrderOfBattle(GameData& data);

}  // namespace game
