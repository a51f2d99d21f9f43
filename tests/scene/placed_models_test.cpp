/*
 * Checks how unit poses, the range grid and the board presets become placed model records.
 * PlaceUnitModels writes a unit's model and its has-acted marker at the unit's own index, reading
 * an edition's mesh numbers from a SceneEdition. A cell is 20 units wide, so cell (8, 9) is at x =
 * 160, z = 180. All calls in a test share one scene and one random generator, so stale records and
 * the exact number of dice drawn are part of what is checked.
 */
#include "scene/placed_models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "game/constants.h"
#include "scene/camera.h"
#include "scene/mesh_index.h"

namespace {

using namespace scene;

class PlacedModelsTest : public testing::Test {
 protected:
  std::unique_ptr<SceneData> scene = std::make_unique<SceneData>();
  game::CRandom random;

  // A cruiser on cell (8, 9), model at (160, 180), facing 1 for a yaw of 90 degrees. It has not
  // acted, so with a clock other than 0 it bobs.
  UnitPose Ship(int32_t kind = game::KIND_CRUISER) {
    return {.x = 8, .y = 9, .status = game::STATUS_ACTIVE, .kind = kind, .facing = 1};
  }
  // Places one unit as unit 0 of the table.
  void Place(const UnitPose& unit, int32_t viewMode = game::VIEW_OVERVIEW, uint32_t clockMs = 0) {
    // The span covers one unit, so just record 0 of the models and markers is of interest. The
    // generator advances when the unit is in battle.
    PlaceUnitModels(*scene, CAMPAIGN_SCENE, std::span(&unit, 1), viewMode, random, clockMs);
  }
  const PlacedModel& Model() const { return scene->unitModels[0]; }
  const PlacedModel& Marker() const { return scene->actedMarkerModels[0]; }
};

TEST_F(PlacedModelsTest, ALeavingUnitClimbsAndTurns) {
  UnitPose unit = Ship();
  unit.status = game::STATUS_LEAVING;
  // Per tick the unit climbs 4 and turns 60 degrees: the height is 1 + 28 x 4 = 113 and the yaw 28
  // x 60 = 1680, which is not brought back below 360.
  unit.leaveTicks = 28;
  unit.facing = 0;
  // Leaving must not use up random numbers, since later draws come from the same generator.
  const uint32_t before = random.state();
  Place(unit);
  EXPECT_EQ(random.state(), before);  // no dice
  EXPECT_FLOAT_EQ(Model().y, 113.0f);
  EXPECT_FLOAT_EQ(Model().yaw, 1680.0f * DEG_TO_RAD);
  EXPECT_FLOAT_EQ(Model().x, 160.0f);
  EXPECT_FLOAT_EQ(Model().z, 180.0f);
}

// A loaded save may hold any count: the climb and turn wrap as the original's
// 32-bit arithmetic did (60 x 2^26 passes 2^31).
TEST_F(PlacedModelsTest, AnOutOfRangeLeavingCountOrFacingWraps) {
  UnitPose unit = Ship();
  unit.status = game::STATUS_LEAVING;
  unit.leaveTicks = 67108864;  // 2^26
  // 90 x 47721859 is 2^32 + 14, so the facing alone wraps to 14 degrees.
  unit.facing = 47721859;      // 90 x this passes 2^32
  Place(unit);
  // The climb, 4 x 2^26 = 2^28, still fits 32 bits. A float of that size has steps of 32, so the +
  // 1 for the base height is lost in rounding.
  EXPECT_FLOAT_EQ(Model().y, 268435456.0f + 1.0f);
  // The sum is worked out in 64 bits and then cut to its low 32: 8321499150 becomes -268435442.
  // Adding in int32_t here would be signed overflow, which C++ leaves undefined.
  const int64_t yaw = int64_t{90} * 47721859 + int64_t{60} * 67108864;
  EXPECT_FLOAT_EQ(Model().yaw, static_cast<float>(static_cast<int32_t>(yaw)) * DEG_TO_RAD);
}

// The dice are drawn in the order x, height, z, yaw. Changing the order or the number of draws
// would give other values and shift what the generator yields afterwards.
TEST_F(PlacedModelsTest, AUnitInBattleShakesByFourDiceInOrder) {
  UnitPose unit = Ship();
  unit.status = game::STATUS_IN_BATTLE;
  unit.control = game::CONTROL_ACTED;  // no bobbing: the height is the jitter alone
  std::set<float> xs, ys, zs, yaws;
  // Enough ticks for all 30 values of a die to turn up, which the range checks after the loop
  // depend on.
  for (int tick = 0; tick < 3000; ++tick) {
    // A copy, so that predicting the dice does not advance the generator the placement is about to
    // use.
    game::CRandom expected = random;
    const float jx = static_cast<float>(expected.rand() % 30) / 10.0f;
    const float jy = static_cast<float>(expected.rand() % 20) / 10.0f;
    const float jz = static_cast<float>(expected.rand() % 30) / 10.0f;
    // A roll of 0 to 29 becomes -45 to 42 degrees in steps of 3; the range is not symmetric.
    const int32_t jyaw = (expected.rand() % 30 - 15) * 3;
    Place(unit);
    // Equal states prove that exactly four numbers were drawn. ASSERT stops at the first mismatch,
    // as later ticks would all fail with it.
    ASSERT_EQ(random.state(), expected.state());
    ASSERT_FLOAT_EQ(Model().x, 160.0f + jx);
    ASSERT_FLOAT_EQ(Model().y, 1.0f + jy);
    ASSERT_FLOAT_EQ(Model().z, 180.0f + jz);
    ASSERT_FLOAT_EQ(Model().yaw, static_cast<float>(90 + jyaw) * DEG_TO_RAD);
    xs.insert(Model().x - 160.0f);
    ys.insert(Model().y - 1.0f);
    zs.insert(Model().z - 180.0f);
    // Offsets are collected without the base position, and the yaw goes back to degrees, less the
    // 90 of facing 1.
    yaws.insert(Model().yaw / DEG_TO_RAD - 90.0f);
  }
  EXPECT_NEAR(*xs.begin(), 0.0f, 1e-4f);
  EXPECT_NEAR(*xs.rbegin(), 2.9f, 1e-4f);
  EXPECT_NEAR(*ys.begin(), 0.0f, 1e-4f);
  EXPECT_NEAR(*ys.rbegin(), 1.9f, 1e-4f);
  EXPECT_NEAR(*zs.rbegin(), 2.9f, 1e-4f);
  EXPECT_NEAR(*yaws.begin(), -45.0f, 1e-3f);
  EXPECT_NEAR(*yaws.rbegin(), 42.0f, 1e-3f);
  // An equal roll gives an equal float, so the set holds one entry per outcome and its size is the
  // number of different turns.
  EXPECT_EQ(yaws.size(), 30u);

  // Two ticks in a row give two different jitters.
  Place(unit);
  // Model() returns a reference to the record that the next Place() overwrites, hence the copy.
  const PlacedModel first = Model();
  Place(unit);
  EXPECT_TRUE(first.x != Model().x || first.y != Model().y || first.z != Model().z || first.yaw != Model().yaw);
}

TEST_F(PlacedModelsTest, HasActedMarkerOverTheCellByKindAndView) {
  struct Case {
    int32_t kind;
    int32_t viewMode;
    float x, y, tilt;
  };
  // The model is at x = 160. The marker is shifted by 10 for a base, 5 for ships and -7 for
  // aircraft types; its height is 20 over a base, 35 over a battleship and 25 otherwise. The tilt
  // depends on the view mode alone.
  const Case cases[] = {
      {game::KIND_BASE, game::VIEW_OVERVIEW, 170, 20, -90},
      {game::KIND_CRUISER, game::VIEW_FOLLOW_HIGH, 165, 25, -45},
      {game::KIND_CARRIER, game::VIEW_FOLLOW_LOW, 165, 25, 0},
      {game::KIND_CARRIER, 7, 165, 25, 0},  // another value: the overview's camera, but no tilt
      {game::KIND_BATTLESHIP, game::VIEW_OVERVIEW, 165, 35, -90},
      {42, game::VIEW_OVERVIEW, 165, 35, -90},  // an unknown kind is drawn as a battleship
      {game::KIND_TYPE99, game::VIEW_OVERVIEW, 153, 25, -90},
      {game::KIND_B17, game::VIEW_OVERVIEW, 153, 25, -90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    UnitPose unit = Ship(c.kind);
    unit.control = game::CONTROL_ACTED;
    // At clock 1234 a cruiser that had not acted would sit at about 0.82, because sin(12.34) is
    // negative. The height of exactly 1 below therefore shows that bobbing is off.
    Place(unit, c.viewMode, 1234);
    EXPECT_EQ(Marker().mesh, MESH_MOVEEND);
    EXPECT_FLOAT_EQ(Marker().x, c.x);
    EXPECT_FLOAT_EQ(Marker().y, c.y);
    EXPECT_FLOAT_EQ(Marker().z, 180.0f);
    EXPECT_FLOAT_EQ(Marker().pitch, c.tilt);  // radians, as stored
    EXPECT_FLOAT_EQ(Marker().yaw, 0.0f);
    EXPECT_FLOAT_EQ(Model().y, 1.0f);  // an acted unit does not bob
  }
}

TEST_F(PlacedModelsTest, MeshesBySideAndKind) {
  struct Case {
    int32_t kind;
    uint32_t control;
    int32_t camp;
    int32_t mesh;
  };
  // The Allied model needs three things at once: a low control nibble of 1, the Allied camp and a
  // known ship or base kind. If one is missing the Japanese model is used; kind 42 gets the
  // Japanese battleship even for a computer-controlled Allied unit.
  const Case cases[] = {
      {game::KIND_BASE, 0, game::CAMP_JAPAN, MESH_J_BASE},
      {game::KIND_BASE, 1, game::CAMP_ALLIED, MESH_A_BASE},
      {game::KIND_CRUISER, 1, game::CAMP_ALLIED, MESH_A_LANDSHIP},
      {game::KIND_CARRIER, 0x11, game::CAMP_ALLIED, MESH_A_CARRIER},  // acted: low nibble 1
      {game::KIND_BATTLESHIP, 1, game::CAMP_REBEL, MESH_J_BATTLESHIP},  // a rebel shows the Japanese model
      {game::KIND_BATTLESHIP, 0, game::CAMP_ALLIED, MESH_J_BATTLESHIP},  // player-controlled
      {game::KIND_SBD, 1, game::CAMP_ALLIED, MESH_SBD},                  // aircraft types keep theirs
      {game::KIND_ZERO, 0, game::CAMP_JAPAN, MESH_ZERO},
      {42, 1, game::CAMP_ALLIED, MESH_J_BATTLESHIP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    UnitPose unit = Ship(c.kind);
    unit.control = c.control;
    unit.camp = c.camp;
    Place(unit);
    EXPECT_EQ(Model().mesh, c.mesh);
  }
}

TEST_F(PlacedModelsTest, BobbingFollowsTheClockButNotForBasesAndFighters) {
  const uint32_t clock = 157;  // q = 1.57: sin(q) is about 1
  Place(Ship(), game::VIEW_OVERVIEW, clock);
  // The height swings by 0.8 around 1, with the clock in hundredths as the angle in radians, here
  // close to the top at 1.8.
  EXPECT_NEAR(Model().y, 1.0 + 0.8 * std::sin(1.57), 1e-5);
  EXPECT_GT(Model().y, 1.79f);
  Place(Ship(game::KIND_BASE), game::VIEW_OVERVIEW, clock);
  EXPECT_FLOAT_EQ(Model().y, 1.0f);
  for (int32_t fighter : {game::KIND_ZERO, game::KIND_F4F}) {
    UnitPose unit = Ship(fighter);
    unit.control = game::CONTROL_ACTED;
    Place(unit, game::VIEW_OVERVIEW, clock);
    EXPECT_FLOAT_EQ(Model().y, 1.0f);
    EXPECT_EQ(Marker().mesh, 0);  // and never a has-acted marker
  }
  // Past 2^24 ms (4.7 hours of a machine's clock) the milliseconds no longer
  // fit a float: the quotient is rounded once, not the clock and then the quotient.
  const uint32_t late = 16793055;
  // Dividing as double gives 167930.55, which rounds to 167930.546875. Rounding the clock first
  // makes it 16793056, and the quotient becomes 167930.5625.
  const float q = static_cast<float>(late / 100.0);
  // Guards the choice of number: with a clock for which both ways agree, the check below could not
  // tell them apart.
  ASSERT_NE(q, static_cast<float>(late) / 100.0f);
  Place(Ship(), game::VIEW_OVERVIEW, late);
  EXPECT_NEAR(Model().y, 1.0 + 0.8 * std::sin(q), 1e-5);
}

TEST_F(PlacedModelsTest, AFlyingAircraftTypeIsPlacedAtItsFlightPosition) {
  UnitPose unit = Ship(game::KIND_TYPE97);
  unit.inFlight = true;
  unit.flightX = 123.5f;
  unit.flightZ = 77.25f;
  unit.status = game::STATUS_IN_BATTLE;  // the dice are drawn but not used
  unit.control = game::CONTROL_ACTED;
  // A copy moved on by four draws. A flying unit in battle uses up the same dice as one on its
  // cell, so the units after it get the same shake either way.
  game::CRandom expected = random;
  for (int i = 0; i < 4; ++i) expected.rand();
  Place(unit);
  EXPECT_EQ(random.state(), expected.state());
  // The flight position shifted by -7, as for the marker of an aircraft type: 123.5 - 7. Neither x
  // nor z carries any jitter.
  EXPECT_FLOAT_EQ(Model().x, 116.5f);
  EXPECT_FLOAT_EQ(Model().y, 25.0f);
  EXPECT_FLOAT_EQ(Model().z, 77.25f);
  EXPECT_FLOAT_EQ(Marker().x, 153.0f);  // the marker stays over the cell
  EXPECT_FLOAT_EQ(Marker().z, 180.0f);
}

TEST_F(PlacedModelsTest, OutOfPlayUnitsKeepClearedRecords) {
  std::array<UnitPose, 3> units{Ship(), Ship(), Ship()};
  units[1].status = game::STATUS_OFF;
  units[1].control = game::CONTROL_ACTED;
  // Left-over meshes as from an earlier tick: a placement that merely skipped the unit would leave
  // them to be drawn.
  scene->unitModels[1].mesh = 9;
  scene->actedMarkerModels[1].mesh = 9;
  PlaceUnitModels(*scene, CAMPAIGN_SCENE, units, 0, random, 0);
  EXPECT_EQ(scene->unitModels[0].mesh, MESH_J_LANDSHIP);
  EXPECT_EQ(scene->unitModels[1].mesh, 0);
  // A placed unit would have height 1, so 0 shows that the whole record was reset and not just its
  // mesh.
  EXPECT_EQ(scene->unitModels[1].y, 0.0f);
  EXPECT_EQ(scene->actedMarkerModels[1].mesh, 0);
}

TEST_F(PlacedModelsTest, RangeMarkersArePackedColumnByColumn) {
  // The cells are filled out of order, and with 1, 99 and -1, to show that the order comes from
  // the scan and that a negative value marks a cell too.
  game::Grid grid{};
  grid[game::CellIndex(5, 2)] = 1;
  grid[game::CellIndex(3, 7)] = 99;
  grid[game::CellIndex(3, 4)] = -1;
  grid[game::CellIndex(0, 4)] = 1;   // the edge is never marked
  grid[game::CellIndex(16, 4)] = 1;
  // A stale record behind the three that will be used; it has to be emptied as well.
  scene->rangeMarkerModels[5].mesh = 3;
  PlaceRangeMarkers(*scene, CAMPAIGN_SCENE, grid);
  const PlacedModel* m = scene->rangeMarkerModels.data();
  // Columns are scanned first and rows within them: (3, 4) gives (60, 80), (3, 7) gives (60, 140),
  // then (5, 2) gives (100, 40).
  EXPECT_EQ(m[0].x, 60.0f);
  EXPECT_EQ(m[0].z, 80.0f);
  EXPECT_EQ(m[1].x, 60.0f);
  EXPECT_EQ(m[1].z, 140.0f);
  EXPECT_EQ(m[2].x, 100.0f);
  EXPECT_EQ(m[2].z, 40.0f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(m[i].mesh, MESH_HANI);
    EXPECT_EQ(m[i].y, 5.0f);
    EXPECT_EQ(m[i].yaw, 3.1415927f);
  }
  for (int i = 3; i < RANGE_MARKER_RECORDS; ++i) ASSERT_EQ(m[i].mesh, 0) << i;

  // An empty grid must also clear the three records filled above.
  PlaceRangeMarkers(*scene, CAMPAIGN_SCENE, game::Grid{});
  for (const PlacedModel& marker : scene->rangeMarkerModels) ASSERT_EQ(marker.mesh, 0);
}

TEST_F(PlacedModelsTest, BoardPresetsAndTheCursor) {
  struct Case {
    // The preset functions share this signature, so one loop can run them all.
    void (*show)(SceneData&, const SceneEdition&);
    int32_t mesh;
    float x, y;
  };
  const Case cases[] = {
      {ShowTitleBoard, MESH_TITLE, 150, 5},
      {ShowMapBoard, MESH_BOARD, 160, 0},
      {ShowMajorVictoryBoard, MESH_RESULT_DECISIVE, 160, 0},
      {ShowMinorVictoryBoard, MESH_RESULT_WIN, 150, 5},
      {ShowDefeatBoard, MESH_RESULT_LOSS, 150, 5},
      {ShowPeaceBoard, MESH_RESULT_PEACE, 150, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mesh);
    // The cases run on the same scene, so a preset has to set position and height itself: the
    // map's 160 and 0 must not remain when a board at 150 and 5 follows.
    c.show(*scene, CAMPAIGN_SCENE);
    const PlacedModel& board = scene->boardModels[0];
    EXPECT_EQ(board.mesh, c.mesh);
    EXPECT_EQ(board.x, c.x);
    EXPECT_EQ(board.y, c.y);
    EXPECT_EQ(board.z, 160.0f);
    EXPECT_EQ(board.yaw, 3.1415927f);
    EXPECT_EQ(board.pitch, 0.0f);
  }
  PlaceCursorAndWorld(*scene, CAMPAIGN_SCENE);
  EXPECT_EQ(scene->cursorModels[0].mesh, MESH_CURSOR);
  EXPECT_EQ(scene->cursorModels[0].y, 15.0f);
  EXPECT_EQ(scene->cursorModels[0].yaw, 3.1415927f);
  EXPECT_EQ(scene->cursorModels[1].mesh, MESH_WORLD);
  EXPECT_EQ(scene->cursorModels[1].yaw, 0.0f);

  // Clearing resets the angles too, not just the mesh numbers.
  ClearPlacedModels(*scene);
  EXPECT_EQ(scene->boardModels[0].mesh, 0);
  EXPECT_EQ(scene->boardModels[0].yaw, 0.0f);
  EXPECT_EQ(scene->cursorModels[0].mesh, 0);
}

}  // namespace

namespace {

// An edition without aircraft types and with its own mesh numbers: every kind
// beyond 3 is a battleship, the computer's units all show the next model.
TEST_F(PlacedModelsTest, AnEditionsNumbersAreItsData) {
  // kindMesh is indexed by kind, base first and battleship last; boardMesh is indexed by preset,
  // with the map second.
  const SceneEdition small{.unitCount = 2,
                           .kindMesh = {12, 6, 8, 10},
                           .aircraftKinds = false,
                           .rangeMarkerMesh = 14,
                           .cursorMesh = 15,
                           .worldMesh = 16,
                           .actedMarkerMesh = 17,
                           .boardMesh = {2, 1, 3, 4, 5, 0}};
  // Without aircraft types KIND_ZERO counts as a battleship: mesh 10, plus 1 for the computer's
  // side, gives 11. The base becomes 12 + 1 = 13 in the same way.
  std::array<UnitPose, 2> units{Ship(game::KIND_ZERO), Ship(game::KIND_BASE)};
  units[0].control = game::CONTROL_CPU | game::CONTROL_ACTED;
  units[1].control = game::CONTROL_CPU;
  PlaceUnitModels(*scene, small, units, game::VIEW_OVERVIEW, random, 0);
  EXPECT_EQ(scene->unitModels[0].mesh, 11);  // the computer's battleship model
  EXPECT_EQ(scene->actedMarkerModels[0].mesh, 17);
  // The marker stands at battleship height. In the campaign edition this kind would have no
  // has-acted marker at all.
  EXPECT_FLOAT_EQ(scene->actedMarkerModels[0].y, 35.0f);
  EXPECT_EQ(scene->unitModels[1].mesh, 13);
  PlaceCursorAndWorld(*scene, small);
  EXPECT_EQ(scene->cursorModels[0].mesh, 15);
  ShowBoardPreset(*scene, small, BoardPreset::Map);
  EXPECT_EQ(scene->boardModels[0].mesh, 1);
}

}  // namespace
