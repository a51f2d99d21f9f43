/*
 * Copies the selected and target indices between the caller's variables and the overlay's rows;
 * any mode other than clear or show reads them back.
 */
#include "selection.h"

namespace game {

void SyncSelection(GameData& data, int32_t& selected, int32_t& target, SelectionSync mode) {
  if (mode == SELECTION_CLEAR) {
    data.hudSelectedUnit = data.hudTargetUnit = -1;
    selected = target = -1;
  } else if (mode == SELECTION_SHOW) {
    data.hudSelectedUnit = selected;
    data.hudTargetUnit = target;
  } else {
    selected = data.hudSelectedUnit;
    target = data.hudTargetUnit;
  }
}

}  // namespace game
