/*
 * Sets both facings from the board cells alone; units in different columns turn sideways even when
 * their rows differ as well.
 */
#include "battle_facing.h"

namespace game {

void FaceEachOtherOnBoard(Unit& attacker, Unit& defender) {
  if (attacker.x == defender.x) {
    const bool attackerBelow = attacker.y > defender.y;
    attacker.facing = attackerBelow ? 0 : 2;
    defender.facing = attackerBelow ? 2 : 0;
  } else {
    const bool attackerRight = attacker.x > defender.x;
    attacker.facing = attackerRight ? 1 : 3;
    defender.facing = attackerRight ? 3 : 1;
  }
}

}  // namespace game
