/*
 * Resets only the fields named here; others, such as spotCount, keep their values, so a reused
 * board needs those set separately.
 */
#include "support/empty_board.h"

namespace testing_support {

void ClearBoard(game::GameData& data) {
  for (int32_t i = 0; i < game::UNIT_COUNT; ++i) {
    game::Unit& u = data.units[i];
    u.index = i;
    u.x = u.y = 1000;
    u.status = game::STATUS_ACTIVE;
    u.camp = game::CAMP_ALLIED;
    u.kind = game::KIND_CRUISER;
    u.control = game::CONTROL_CPU;
    u.chits = {-1, -1};
  }
  data.hudSelectedUnit = data.hudTargetUnit = -1;
}

}  // namespace testing_support
