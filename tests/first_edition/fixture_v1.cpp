#include "fixture_v1.h"

#include "first_edition/edition_v1.h"
#include "first_edition/order_of_battle_v1.h"

namespace fixture_v1 {

using namespace game;

GameData NewGameV1() {
  GameData data;
  first_edition::UseFirstEdition(data);
  first_edition::BuildOrderOfBattleV1(data);
  data.turn = 1;
  return data;
}

Unit& PlaceV1(GameData& data, int32_t index, int32_t x, int32_t y) {
  Unit& unit = data.units[index];
  unit.x = x;
  unit.y = y;
  unit.status = STATUS_ACTIVE;
  unit.returnTurn = data.turn;
  return unit;
}

}  // namespace fixture_v1
