/*
 * Turns game state into the placed models that a frame draws, by writing records inside SceneData.
 * Mesh numbers come from the SceneEdition, and mesh 0 hides a record, so clearing is how something
 * leaves the screen. Unit records are rebuilt in two passes, first cleared, then filled by
 * PlaceUnit, which picks a look by kind and adds shaking, leaving or bobbing motion. The board and
 * cursor builders leave pitch and roll as they find them, 0 in a fresh or cleared record.
 */
#include "placed_models.h"

#include <algorithm>
#include <cmath>

#include "camera.h"
#include "game/constants.h"

namespace scene {

namespace {

using namespace game;

constexpr float PI = 3.1415927f;

// Aircraft types are drawn with mesh = kind + 11.
constexpr int32_t AIRCRAFT_MESH_OFFSET = int32_t{MESH_ZERO} - int32_t{game::KIND_ZERO};

struct KindLook {
  int32_t mesh;
  float sideOffset;    // B: the has-acted marker's (and a flier's) offset along x
  float flightHeight;  // H
};

bool IsAircraftKind(const SceneEdition& edition, int32_t kind) {
  return edition.aircraftKinds && kind >= KIND_ZERO && kind <= KIND_B17;
}

// Aircraft are tested first, so in an edition without them kinds 4 to 11 fall to the default and
// look like battleships, as does an unknown number. With them, kind 4 gives mesh 4 + 11 = 15.
KindLook LookOf(const SceneEdition& edition, int32_t kind) {
  if (IsAircraftKind(edition, kind)) return {kind + AIRCRAFT_MESH_OFFSET, -7.0f, 25.0f};
  switch (kind) {
    case KIND_BASE: return {edition.kindMesh[KIND_BASE], 10.0f, 0.0f};
    case KIND_CRUISER: return {edition.kindMesh[KIND_CRUISER], 5.0f, 25.0f};
    case KIND_CARRIER: return {edition.kindMesh[KIND_CARRIER], 5.0f, 25.0f};
    default: return {edition.kindMesh[KIND_BATTLESHIP], 5.0f, 35.0f};
  }
}

float MarkerTilt(int32_t viewMode) {
  // Stored as they stand: the pitch field takes radians, so these are -90 and -45 radians.
  if (viewMode == VIEW_OVERVIEW) return -90.0f;
  if (viewMode == VIEW_FOLLOW_HIGH) return -45.0f;
  return 0.0f;
}

// The original's 32-bit int arithmetic, which wraps for the out-of-range
// counts that a loaded save may hold (C++20 conversions wrap the same way).
int32_t Wrapped(int64_t value) { return static_cast<int32_t>(value); }

// Expects cleared records: the marker is written only for a unit that has acted and otherwise
// keeps mesh 0. A unit in battle advances the caller's generator by four draws, in the order x, y,
// z, yaw; another order or count would shift the draws that follow.
void PlaceUnit(const SceneEdition& edition, const UnitPose& unit, int32_t viewMode, game::CRandom& random,
               uint32_t clockMs, PlacedModel& model, PlacedModel& marker) {
  const float tilt = MarkerTilt(viewMode);
  const KindLook look = LookOf(edition, unit.kind);
  model.mesh = look.mesh;

  float jx = 0, jy = 0, jz = 0;
  int32_t jyaw = 0;
  if (unit.status == STATUS_IN_BATTLE) {
    jx = static_cast<float>(random.rand() % 30) / 10.0f;
    jy = static_cast<float>(random.rand() % 20) / 10.0f;
    jz = static_cast<float>(random.rand() % 30) / 10.0f;
    // From -45 degrees for a remainder of 0 to 42 for one of 29.
    jyaw = (random.rand() % 30 - 15) * 3;
  } else if (unit.status == STATUS_LEAVING) {
    // Rises 4 units and turns 60 degrees per tick: 3 ticks give a height of 12 and half a turn.
    // The products are taken in 64 bits and then wrapped, since signed 32-bit overflow is
    // undefined.
    jy = static_cast<float>(Wrapped(int64_t{4} * unit.leaveTicks));
    jyaw = Wrapped(int64_t{60} * unit.leaveTicks);
  }

  if (!unit.inFlight) {
    model.x = CELL_SIZE * static_cast<float>(unit.x) + jx;
    model.y = jy + 1.0f;
    model.z = CELL_SIZE * static_cast<float>(unit.y) + jz;
  } else {
    // A unit in flight keeps the yaw shake but drops the x, y and z offsets, although they were
    // drawn.
    model.x = unit.flightX + look.sideOffset;
    model.y = look.flightHeight;
    model.z = unit.flightZ;
  }
  // facing counts quarter turns, so 3 with no shake gives 270 degrees, about 4.71 radians.
  model.yaw = static_cast<float>(Wrapped(int64_t{90} * unit.facing + jyaw)) * DEG_TO_RAD;

  const bool fighter = edition.aircraftKinds && (unit.kind == KIND_ZERO || unit.kind == KIND_F4F);
  if (!fighter) {
    if ((unit.control & CONTROL_FLAGS_MASK) != 0) {  // the unit has acted
      marker.mesh = edition.actedMarkerMesh;
      // The marker goes by the cell even for a unit in flight, and takes no shake. A base has a
      // flightHeight of 0, so its marker stands at 20; a battleship's stands at 35.
      marker.x = CELL_SIZE * static_cast<float>(unit.x) + look.sideOffset;
      marker.y = look.flightHeight + (unit.kind == KIND_BASE ? 20.0f : 0.0f);
      marker.z = CELL_SIZE * static_cast<float>(unit.y);
      marker.yaw = 0.0f;
      marker.pitch = tilt;
      marker.roll = 0.0f;
    } else if (unit.kind != KIND_BASE) {
      // The quotient rounded once to a float (the clock itself does not fit one past 2^24 ms).
      const float q = static_cast<float>(clockMs / 100.0);
      // A unit yet to act floats 0.8 up and down in about 628 ms (2 pi times 100); units share the
      // clock and so move in step.
      model.y = static_cast<float>(model.y + 0.8 * std::sin(q));
    }
  }

  // The Allied model follows the Japanese one; aircraft types keep theirs.
  const bool allied = (unit.control & CONTROL_SIDE_MASK) == CONTROL_CPU && unit.camp != CAMP_REBEL;
  if (allied && (!edition.aircraftKinds || unit.kind < KIND_ZERO)) model.mesh += 1;
}

}  // namespace

void ClearPlacedModel(PlacedModel& model) { model = PlacedModel{}; }

void ClearPlacedModels(SceneData& scene) {
  for (PlacedModel& model : scene.boardModels) ClearPlacedModel(model);
  for (PlacedModel& model : scene.rangeMarkerModels) ClearPlacedModel(model);
  for (PlacedModel& model : scene.cursorModels) ClearPlacedModel(model);
  for (PlacedModel& model : scene.unitModels) ClearPlacedModel(model);
  for (PlacedModel& model : scene.actedMarkerModels) ClearPlacedModel(model);
}

void ShowBoardPreset(SceneData& scene, const SceneEdition& edition, BoardPreset preset) {
  // The play board and the decisive-victory board lie flat at the board's
  // centre; the title and the other ending boards stand a little higher.
  const bool flat = preset == BoardPreset::Map || preset == BoardPreset::MajorVictory;
  PlacedModel& board = scene.boardModels[0];
  // The enum value is the index, so boardMesh has to follow the order of BoardPreset. A mesh of 0
  // is written too and hides the board, which ShowGameBoard avoids by checking first.
  board.mesh = edition.boardMesh[static_cast<int>(preset)];
  board.x = flat ? 160.0f : 150.0f;
  board.y = flat ? 0.0f : 5.0f;
  board.z = 160.0f;
  board.yaw = PI;
}

void ShowTitleBoard(SceneData& scene, const SceneEdition& edition) {
  ShowBoardPreset(scene, edition, BoardPreset::Title);
}
void ShowMapBoard(SceneData& scene, const SceneEdition& edition) { ShowBoardPreset(scene, edition, BoardPreset::Map); }
void ShowMajorVictoryBoard(SceneData& scene, const SceneEdition& edition) {
  ShowBoardPreset(scene, edition, BoardPreset::MajorVictory);
}
void ShowMinorVictoryBoard(SceneData& scene, const SceneEdition& edition) {
  ShowBoardPreset(scene, edition, BoardPreset::MinorVictory);
}
void ShowDefeatBoard(SceneData& scene, const SceneEdition& edition) {
  ShowBoardPreset(scene, edition, BoardPreset::Defeat);
}
void ShowPeaceBoard(SceneData& scene, const SceneEdition& edition) {
  ShowBoardPreset(scene, edition, BoardPreset::Peace);
}

void ShowGameBoard(SceneData& scene, const SceneEdition& edition, game::Board board) {
  BoardPreset preset = BoardPreset::Map;
  switch (board) {
    case game::Board::Map: preset = BoardPreset::Map; break;
    case game::Board::MajorVictory: preset = BoardPreset::MajorVictory; break;
    case game::Board::MinorVictory: preset = BoardPreset::MinorVictory; break;
    case game::Board::Defeat: preset = BoardPreset::Defeat; break;
    case game::Board::Peace: preset = BoardPreset::Peace; break;
  }
  if (edition.boardMesh[static_cast<int>(preset)] != 0) ShowBoardPreset(scene, edition, preset);
}

void PlaceCursorAndWorld(SceneData& scene, const SceneEdition& edition) {
  PlacedModel& cursor = scene.cursorModels[0];
  cursor.mesh = edition.cursorMesh;
  cursor.x = 0.0f;
  cursor.y = 15.0f;
  cursor.z = 0.0f;
  cursor.yaw = PI;
  PlacedModel& world = scene.cursorModels[1];
  world.mesh = edition.worldMesh;
  world.x = world.y = world.z = 0.0f;
  world.yaw = 0.0f;
}

void PlaceRangeMarkers(SceneData& scene, const SceneEdition& edition, const game::Grid& workGrid) {
  for (PlacedModel& model : scene.rangeMarkerModels) ClearPlacedModel(model);
  int32_t i = 0;
  for (int x = 1; x <= 15; ++x) {
    for (int y = 1; y <= 15; ++y) {
      if (workGrid[game::CellIndex(x, y)] == 0) continue;
      // i stays inside the array: 15 by 15 cells make at most 225 markers for 289 records. With
      // cells (1, 3) and (2, 1) set, they take records 0 and 1.
      PlacedModel& marker = scene.rangeMarkerModels[i++];
      marker.mesh = edition.rangeMarkerMesh;
      marker.x = CELL_SIZE * static_cast<float>(x);
      marker.y = 5.0f;
      marker.z = CELL_SIZE * static_cast<float>(y);
      marker.yaw = PI;
    }
  }
}

void PlaceUnitModels(SceneData& scene, const SceneEdition& edition, std::span<const UnitPose> units,
                     int32_t viewMode, game::CRandom& random, uint32_t clockMs) {
  // Units beyond the 55 records are left out, and records beyond the units given are not touched.
  const std::size_t count = std::min<std::size_t>(units.size(), UNIT_RECORDS);
  for (std::size_t i = 0; i < count; ++i) {
    ClearPlacedModel(scene.unitModels[i]);
    ClearPlacedModel(scene.actedMarkerModels[i]);
  }
  for (std::size_t i = 0; i < count; ++i) {
    // Its records stay cleared, and it takes no numbers from random.
    if (units[i].status == game::STATUS_OFF) continue;
    PlaceUnit(edition, units[i], viewMode, random, clockMs, scene.unitModels[i], scene.actedMarkerModels[i]);
  }
}

}  // namespace scene
