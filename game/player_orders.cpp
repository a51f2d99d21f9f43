// The board cursor, the choice of a unit and of its destination.
#include "player_orders.h"

#include "board_cells.h"
#include "movement.h"
#include "unit_lookup.h"

namespace game {

namespace {

bool IsSelect(int32_t event) { return (event & INPUT_SELECT_MASK) != 0; }
bool IsCancel(int32_t event) { return (event & INPUT_CANCEL) != 0; }
bool IsOnUnitCell(const GameData& data, const Unit& unit) {
  return data.cursorX == unit.x && data.cursorY == unit.y;
}

}  // namespace

int32_t ReadMapCursor(GameData& data) {
  // Whole blocks, mirrored: mouseX 120 lies in block 2, which gives column 14. The result can fall
  // outside the grid; mouseY 0, for example, gives row -2 below.
  data.cursorX = CURSOR_LEFT_COLUMN - data.mouseX / CURSOR_BLOCK_WIDTH;
  data.cursorY = data.mouseY / CURSOR_BLOCK_HEIGHT - CURSOR_ROWS_ABOVE;
  int32_t event = 0;
  // The latch hands out an input once: while its event bits stay set, later calls return 0. It
  // opens again only when inputCode carries no event bit.
  if (data.inputLatch == 0) {
    data.inputLatch = 1;
    event = data.inputCode;
    if (event & INPUT_VIEW) data.viewMode = NextViewMode(data.viewMode);
  }
  if ((data.inputCode & INPUT_EVENT_MASK) == 0) data.inputLatch = 0;
  data.orders.cursorModelX = CELL_SIZE * static_cast<float>(data.cursorX);
  data.orders.cursorModelZ = CELL_SIZE * static_cast<float>(data.cursorY);
  return event;
}

UnitPick PickUnitAtCursor(GameData& data, int32_t& index) {
  // Cleared even when the cursor is off the grid, so the range of a unit hovered earlier does not
  // linger.
  FillGrid(data.workGrid, 0);
  int32_t event = ReadMapCursor(data);
  if (!IsOnGrid(data.cursorX, data.cursorY)) return PICK_NONE;
  UnitPick result = PICK_NONE;
  for (int32_t i = 0; i < data.edition->unitCount; ++i) {
    const Unit& unit = data.units[i];
    if (!IsOnUnitCell(data, unit) || unit.status == STATUS_OFF) continue;
    index = i;
    // A ready unit ends the search at once; otherwise the last unit in play on the cell stays in
    // index.
    if (IsReadyToAct(unit.control, CONTROL_PLAYER)) {
      ComputeRange(data, data.cursorX, data.cursorY, unit, RANGE_FOR_PLAYER);
      return IsSelect(event) ? PICK_CLICKED : PICK_HOVERED;
    }
    result = PICK_NOT_ORDERABLE;
  }
  return result;
}

DestinationChoice ChooseMoveDestination(GameData& data, Unit& unit) {
  int32_t event = ReadMapCursor(data);
  // Cancel drops the order only on the unit's own cell; elsewhere it puts the cursor back on the
  // unit and the choice goes on.
  if (IsCancel(event)) {
    if (IsOnUnitCell(data, unit)) return DESTINATION_CANCELLED;
    data.cursorX = unit.x;
    data.cursorY = unit.y;
    return DESTINATION_WAITING;
  }
  if (!IsSelect(event)) return DESTINATION_WAITING;
  // Relies on the range that PickUnitAtCursor left in workGrid for the clicked unit.
  if (CellValue(data.workGrid, data.cursorX, data.cursorY) <= 0) return DESTINATION_CANCELLED;  // outside the range
  // Comes before the occupied test, where the unit would count as its own obstacle.
  if (IsOnUnitCell(data, unit)) return DESTINATION_IN_PLACE;
  if (FindUnitAt(data, data.cursorX, data.cursorY) != -1) return DESTINATION_WAITING;  // occupied: ignored
  // Saved first, since the cursor is overwritten with the unit's cell just below.
  data.movement.destX = data.cursorX;
  data.movement.destY = data.cursorY;
  // The path search starts from the cursor.
  data.cursorX = unit.x;
  data.cursorY = unit.y;
  return DESTINATION_MOVE;
}

void AbandonOrders(GameData& data) {
  data.orders.actionStep = ACTION_MARK;
  data.movement.moveStep = MOVE_BUILD_PATH;
  data.movement.pathStepIndex = 0;
}

}  // namespace game
