#pragma once
// The first edition's built-in order of battle over the whole Pacific, the
// new game's set-up from it, and its home-base search.
#include <array>
#include <cstdint>

#include "constants_v1.h"
#include "game/game_data.h"

namespace first_edition {

struct OrderOfBattleRowV1 {
  int32_t kind;
  int32_t unitClass;
  int32_t x, y;
  const char* name;  // CP932
  int32_t arrivalTurn;
  int32_t side;
};

// Row i builds unit i: 0..10 the Allied ships, 11..26 the Japanese ships,
// 27..47 the bases of both sides.
extern const std::array<OrderOfBattleRowV1, UNIT_COUNT_V1> ORDER_OF_BATTLE_V1;

// Clears the game's turn, points and battle counters, sets every unit up from
// its row, parks the ships off the board and lists them in the roster.
void BuildOrderOfBattleV1(game::GameData& data);
// The first base held by the side (its control nibble): for side 0 the first
// of units 0..47, for any other side the first of units 10 down to 0, which
// are all ships, so that there is no Allied home base. -1 when none.
int32_t FindFirstBaseOfSideV1(const game::GameData& data, int32_t side);

}  // namespace first_edition
