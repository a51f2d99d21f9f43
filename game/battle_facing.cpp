/*
 * Sets nothing but facing, toward an opponent by comparing board cells or back to a side's heading
 * by the masked side bits of control.
 */
#include "battle_facing.h"

#include "constants.h"

namespace game {

void FaceEachOtherOnBoard(Unit& attacker, Unit& defender) {
  // The column decides first, so diagonal neighbours turn sideways: attacker (3,5) faces right,
  // defender (4,4) left.
  if (attacker.x == defender.x) {
    const bool attackerBelow = attacker.y > defender.y;
    attacker.facing = attackerBelow ? FACING_UP : FACING_DOWN;
    defender.facing = attackerBelow ? FACING_DOWN : FACING_UP;
  } else {
    const bool attackerRight = attacker.x > defender.x;
    attacker.facing = attackerRight ? FACING_LEFT : FACING_RIGHT;
    defender.facing = attackerRight ? FACING_RIGHT : FACING_LEFT;
  }
}

void FaceHome(Unit& unit) {
  unit.facing = (unit.control & CONTROL_SIDE_MASK) == CONTROL_PLAYER ? FACING_UP : FACING_DOWN;
}

}  // namespace game
