// The program's scene: the host's scene calls reach it, and the timer beat
// moves the effects on, also while no tick runs.
#include <QTest>
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "game/game_state.h"
#include "scene/effects.h"
#include "scene/mesh_index.h"

namespace {

using shell_testing::Activate;
using shell_testing::FrameTest;
using shell_testing::WaitUntil;

TEST_F(FrameTest, TheHostsSceneCallsReachTheScene) {
  scene::SceneData& scene = frame.Scene();
  EXPECT_EQ(scene.boardModels[0].mesh, scene::MESH_TITLE);  // placed at start-up
  EXPECT_EQ(scene.cursorModels[1].mesh, scene::MESH_WORLD);
  frame.Host().ShowBoard(game::Board::Peace);
  EXPECT_EQ(scene.boardModels[0].mesh, scene::MESH_RESULT_PEACE);

  game::Unit& unit = frame.Data().units[4];
  unit = {};
  unit.index = 4;
  unit.x = 3;
  unit.y = 6;
  unit.status = game::STATUS_IN_BATTLE;
  unit.kind = game::KIND_CARRIER;
  const uint32_t before = frame.Data().random.state();
  frame.Host().RebuildPlacedModels();
  EXPECT_NE(frame.Data().random.state(), before);  // the shaking's dice
  EXPECT_EQ(scene.unitModels[4].mesh, scene::MESH_J_CARRIER);
  EXPECT_GE(scene.unitModels[4].x, 60.0f);
  EXPECT_LT(scene.unitModels[4].x, 63.0f);

  const int32_t count = scene.effectCount;
  frame.Host().AddWaterColumn(4, 0.5f);
  ASSERT_EQ(scene.effectCount, count + 1);
  const auto& column = std::get<scene::WaterColumn>(scene.effects[count].particle);
  EXPECT_EQ(column.x, scene.unitModels[4].x);
  EXPECT_EQ(column.z, scene.unitModels[4].z);
}

TEST_F(FrameTest, EffectsMoveOnWhileTheTickIsPaused) {
  QWidget other;
  other.show();
  Activate(&other);
  ASSERT_TRUE(WaitUntil([this] { return !frame.WindowActive(); }));
  const int stopped = ticks;
  scene::SceneData& scene = frame.Scene();
  scene::AddSmoke(scene, frame.Data().random, 100, 0, 100, 20, 3.0f, 200, 200, false);
  scene::AddWaterColumn(scene, frame.Data().random, {100, 0, 100}, 0.5f);
  ASSERT_EQ(scene.effectCount, 2);
  // Smoke from frame 20 lives 44 updates, a column at most 40: one beat each.
  ASSERT_TRUE(WaitUntil([&] { return scene.effectCount == 0; }, 15000));
  EXPECT_EQ(ticks, stopped);
}

}  // namespace
