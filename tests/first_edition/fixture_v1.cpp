/*
 * Builds the tests' starting game; the turn is set last because building the order of battle
 * resets it to 0.
 */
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

}  // namespace fixture_v1
