// The path to the chosen cell and the move along it, one cell per tick.
#include <algorithm>

#include "battle_facing.h"
#include "board_cells.h"
#include "movement.h"

namespace game {

void SearchPath(GameData& data, int32_t x, int32_t y) {
  MovementState& m = data.movement;
  // No chain of PATH_CAPACITY cells can be shorter than the initial bound.
  if (!IsOnGrid(x, y) || m.pathDepth >= PATH_CAPACITY) return;
  m.trialPath[m.pathDepth] = {x, y};
  ++m.pathDepth;
  data.markGrid[CellIndex(x, y)] = 1;
  if (x == m.destX && y == m.destY && m.pathDepth < m.bestPathLength) {
    m.bestPathLength = m.pathDepth;
    std::copy_n(m.trialPath.begin(), m.pathDepth, m.bestPath.begin());
  }
  int32_t here = data.workGrid[CellIndex(x, y)];
  ForEachNeighbour(x, y, [&](int32_t nx, int32_t ny) {
    if (data.workGrid[CellIndex(nx, ny)] < here && data.markGrid[CellIndex(nx, ny)] == 0)
      SearchPath(data, nx, ny);
  });
  --m.pathDepth;
  data.markGrid[CellIndex(x, y)] = 0;
}

void BuildPath(GameData& data) {
  MovementState& m = data.movement;
  m.trialPath.fill({});
  m.bestPath.fill({});
  FillGrid(data.markGrid, 0);
  m.pathDepth = 0;
  m.bestPathLength = PATH_CAPACITY;
  SearchPath(data, data.cursorX, data.cursorY);
  if (m.bestPathLength == PATH_CAPACITY) return;  // nothing found
  for (int32_t i = 0; i < m.bestPathLength; ++i)
    data.markGrid[CellIndex(m.bestPath[i].x, m.bestPath[i].y)] = i + 1;
}

Progress StepAlongPath(GameData& data, Unit& unit) {
  MovementState& m = data.movement;
  PathStep p = m.bestPath[m.pathStepIndex];
  int32_t dx = unit.x - p.x, dy = unit.y - p.y;
  if (dx == -1)
    unit.facing = FACING_RIGHT;  // toward larger x
  else if (dx == 1)
    unit.facing = FACING_LEFT;
  else if (dy == -1)
    unit.facing = FACING_DOWN;  // toward larger y
  else if (dy == 1)
    unit.facing = FACING_UP;
  data.cursorX = unit.x = p.x;
  data.cursorY = unit.y = p.y;
  if (++m.pathStepIndex >= m.bestPathLength) {
    m.pathStepIndex = 0;
    return FINISHED;
  }
  return GOING_ON;
}

Progress MoveUnit(GameData& data, Unit& unit) {
  MovementState& m = data.movement;
  switch (m.moveStep) {
    case MOVE_BUILD_PATH:
      BuildPath(data);
      if (m.bestPathLength == PATH_CAPACITY) {
        // No way to the destination: the unit stays where it stands, and the
        // move ends as a move of no cells does.
        m.bestPath[0] = {unit.x, unit.y};
        m.bestPathLength = 1;
      }
      CopyGrid(data.markGrid, data.workGrid);  // the markers now show the path
      m.moveStep = MOVE_WALK;
      return GOING_ON;
    case MOVE_WALK:
      if (StepAlongPath(data, unit) == FINISHED) m.moveStep = MOVE_FINISH;
      return GOING_ON;
    default:
      FaceHome(unit);
      m.moveStep = MOVE_BUILD_PATH;
      return FINISHED;
  }
}

}  // namespace game
