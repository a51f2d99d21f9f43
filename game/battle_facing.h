#pragma once
// How both editions' battles turn the two units toward each other.
#include "unit.h"

namespace game {

// Facing 0 up, 1 left, 2 down, 3 right: in one column the unit below faces
// up and the other down; otherwise the unit to the right faces left and the
// other right.
void FaceEachOtherOnBoard(Unit& attacker, Unit& defender);

}  // namespace game
