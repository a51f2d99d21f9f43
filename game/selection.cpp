/*
 * Clears both pairs or copies one over the other, so after each call the arguments and the overlay
 * fields agree.
 */
#include "selection.h"

namespace game {

void SyncSelection(GameData& data, int32_t& selected, int32_t& target, int32_t mode) {
  if (mode == 0) {
    data.hudSelectedUnit = data.hudTargetUnit = -1;
    selected = target = -1;
  } else if (mode == 1) {
    data.hudSelectedUnit = selected;
    data.hudTargetUnit = target;
  } else {
    selected = data.hudSelectedUnit;
    target = data.hudTargetUnit;
  }
}

}  // namespace game
