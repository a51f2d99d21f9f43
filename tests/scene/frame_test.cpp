/*
 * Turns game data and placed records into a frame and checks what it lists and in which order:
 * board, range markers unless hidden, cursor, surroundings, then the visible units with their
 * markers. The fixture parks the units off the board, so a frame holds just the ones a test moves
 * in. Build() rebuilds the records and then collects the frame, so a change to the data shows from
 * the next Build() on. Effects, camera and overlay text are checked on the same path.
 */
#include "scene/frame.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/game_state.h"
#include "scene/campaign_scene.h"
#include "scene/camera.h"
#include "scene/mesh_index.h"

namespace {

using namespace scene;

class FrameTest : public testing::Test {
 protected:
  // The map board is shown after the start-up models, so the first model of a frame is MESH_BOARD.
  // Units start as unreported Allied cruisers, the case that stays hidden even on the board, and a
  // test changes just the field that makes one visible.
  void SetUp() override {
    PlaceStartUpModels(*scene);
    ShowBoard(*scene, game::Board::Map);
    for (int32_t i = 0; i < game::UNIT_COUNT; ++i) {
      game::Unit& u = data->units[i];
      u.index = i;
      u.x = 1000;
      u.y = 1000;
      u.status = game::STATUS_ACTIVE;
      u.camp = game::CAMP_ALLIED;
      u.kind = game::KIND_CRUISER;
      u.control = game::CONTROL_CPU;
    }
    data->gameState = data->stateAtTick = game::STATE_SELECT_UNIT;
  }

  // Returns the unit so that a test can set one more field in the same statement.
  game::Unit& OnBoard(int32_t i, int32_t x, int32_t y) {
    game::Unit& u = data->units[i];
    u.x = x;
    u.y = y;
    return u;
  }

  // The clock is 0, so no unit bobs and heights stay at their base value.
  Frame Build() {
    RebuildPlacedModels(*scene, *data, 0);
    return BuildCampaignFrame(*scene, *data, 0);
  }

  std::unique_ptr<SceneData> scene = std::make_unique<SceneData>();
  std::unique_ptr<game::GameData> data = std::make_unique<game::GameData>();
};

TEST_F(FrameTest, UnitsAreDrawnOnlyWhenOnTheBoardAndKnown) {
  OnBoard(0, 2, 2);                                   // unreported Allied ship: hidden
  OnBoard(1, 3, 3).camp = game::CAMP_REBEL;           // unreported rebel: hidden
  OnBoard(2, 4, 4).spotCount = 1;                     // reported: drawn
  OnBoard(3, 5, 5).camp = game::CAMP_JAPAN;           // Japanese: drawn
  data->units[3].control = game::CONTROL_PLAYER;
  OnBoard(4, 6, 6).kind = game::KIND_BASE;            // Allied base: drawn
  // Drawn without a report, although the target panel is left out for the same unit (see
  // PanelsTest).
  OnBoard(5, 7, 7).kind = game::KIND_B17;             // Allied aircraft type: drawn
  data->units[6].camp = game::CAMP_JAPAN;             // Japanese but parked at 1000: hidden
  game::Unit& parked = OnBoard(7, 400, 400);
  parked.camp = game::CAMP_JAPAN;
  OnBoard(8, 500, 500).kind = game::KIND_ZERO;        // aircraft parked at 500: hidden
  // Gives unit 2 a filled marker record, checked below as models[4]. The other visible units have
  // not acted, yet their empty markers still take an entry.
  data->units[2].control = game::CONTROL_CPU | game::CONTROL_ACTED;
  // Without the range marker records the units begin at index 3, and the n-th visible one, counted
  // from 0, is at 3 + 2n.
  data->hideRangeMarkers = 1;

  const Frame frame = Build();
  // Board, cursor, surroundings, then the four visible units with their markers.
  ASSERT_EQ(frame.models.size(), 3u + 2 * 4);
  EXPECT_EQ(frame.models[0].mesh, MESH_BOARD);
  EXPECT_EQ(frame.models[1].mesh, MESH_CURSOR);
  EXPECT_EQ(frame.models[2].mesh, MESH_WORLD);
  // Cells are 20 units wide, so column 4 is at 80. Units 0 and 1 are hidden and leave no gap,
  // which makes unit 2 the first.
  EXPECT_EQ(frame.models[3].x, 80.0f);  // unit 2
  EXPECT_EQ(frame.models[4].mesh, MESH_MOVEEND);
  EXPECT_EQ(frame.models[5].x, 100.0f);  // unit 3
  EXPECT_EQ(frame.models[5].mesh, MESH_J_LANDSHIP);
  EXPECT_EQ(frame.models[7].mesh, MESH_A_BASE);
  EXPECT_EQ(frame.models[9].mesh, MESH_B17);

  // A reconnaissance report shows the hidden ship from the next frame on.
  data->units[0].spotCount = 1;
  EXPECT_EQ(Build().models.size(), 3u + 2 * 5);
}

TEST_F(FrameTest, RangeMarkersUnlessHiddenAndTheCursorFollowsTheBoardCursor) {
  // One marked cell fills one record, but the frame takes the whole block of records, the empty
  // ones with mesh 0, so the cursor's index does not depend on how many cells are marked.
  data->workGrid[game::CellIndex(4, 4)] = 1;
  data->orders.cursorModelX = 80.0f;
  data->orders.cursorModelZ = 100.0f;
  Frame frame = Build();
  ASSERT_EQ(frame.models.size(), 1u + RANGE_MARKER_RECORDS + 2);
  EXPECT_EQ(frame.models[1].mesh, MESH_HANI);
  EXPECT_EQ(frame.models[2].mesh, 0);
  const PlacedModel& cursor = frame.models[1 + RANGE_MARKER_RECORDS];
  EXPECT_EQ(cursor.mesh, MESH_CURSOR);
  EXPECT_EQ(cursor.x, 80.0f);
  EXPECT_EQ(cursor.y, 15.0f);
  EXPECT_EQ(cursor.z, 100.0f);

  data->hideRangeMarkers = 1;
  frame = Build();
  EXPECT_EQ(frame.models.size(), 3u);
}

TEST_F(FrameTest, EffectsBySlotFacingThisFramesCamera) {
  // Water is added before smoke, and the frame is expected to keep that order.
  AddWaterColumn(*scene, data->random, {20, 0, 20}, 0.5f);
  AddSmoke(*scene, data->random, 40, 0, 40, 20, 3.0f, 200, 200, false);
  data->viewMode = game::VIEW_FOLLOW_HIGH;
  data->cursorX = data->cursorY = 8;
  const Frame frame = Build();
  ASSERT_EQ(frame.effects.size(), 2u);
  EXPECT_EQ(frame.effects[0].texture, EffectTexture::Water);
  EXPECT_EQ(frame.effects[1].texture, EffectTexture::Smoke);
  // Build() leaves the angles of the camera it used in the scene.
  EXPECT_NEAR(scene->cameraPitch, 35.78f, 0.01f);
  // Same view mode and cursor, hence the same numbers to the last bit: effects must turn toward
  // this frame's camera and not the one of the frame before.
  const Camera camera = CameraOf(game::VIEW_FOLLOW_HIGH, 8, 8);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(frame.view.m[r][c], camera.view.m[r][c]);
}

TEST_F(FrameTest, OverlayExceptOnTheTitleAndTheEndingBoards) {
  // Unit 3 is parked at 1000 and unreported, yet its panel appears: the rules that hide a target
  // do not apply to the selected unit. The overlay is then prompt, status line and nine panel
  // lines, the panel starting at index 2.
  data->selectedUnit = 3;
  data->hudSelectedUnit = 3;
  data->hudTargetUnit = -1;
  const Frame frame = Build();
  ASSERT_EQ(frame.overlay.size(), 2u + 9);
  EXPECT_EQ(frame.overlay[2].rect.left, 260);
  for (int32_t state : {game::STATE_TITLE, game::STATE_ENDED}) {
    data->stateAtTick = state;
    EXPECT_TRUE(Build().overlay.empty());
  }
}

}  // namespace
