#pragma once
// How both editions' battles turn the two units toward each other, and
// back to their side's heading.
#include "unit.h"

namespace game {

// In one column the unit below faces up and the other down; otherwise the
// unit to the right faces left and the other right.
void FaceEachOtherOnBoard(Unit& attacker, Unit& defender);
// Up for a unit of the player's, down for one of the computer's.
void FaceHome(Unit& unit);

}  // namespace game
