// The first edition's scene: its mesh numbers, its frame and the flash over unit 0.
#include "scene/first_edition_scene.h"

#include <gtest/gtest.h>

#include <utility>

#include "first_edition/constants_v1.h"
#include "first_edition/edition_v1.h"
#include "first_edition/order_of_battle_v1.h"
#include "game/cp932_literal.h"

namespace {

using namespace platform::render;
using game::operator""_sj;

// A fresh first-edition game, returned by value so that a test can move units and set flags
// without touching another test's data. The edition is applied before its order of battle fills
// the units.
game::GameData NewGameV1() {
  game::GameData data;
  first_edition::UseFirstEdition(data);
  first_edition::BuildOrderOfBattleV1(data);
  return data;
}

// One placement serves several frames here. The records are rebuilt once, then the frame is built
// again after changes to the game data alone, so the later expectations show what
// BuildFirstEditionFrame reads from the data itself and not from the records.
TEST(FirstEditionScene, TheFrameDrawsUnitsByStatusMarkersAlwaysAndTheFlashLast) {
  game::GameData data = NewGameV1();
  scene::SceneData scene;
  scene::PlaceStartUpModelsV1(scene);
  data.units[0].x = data.units[0].y = 5;
  data.hideRangeMarkers = 1;  // the first edition has no such switch
  // The only non-zero cell, so its marker is packed into record 0 of the range markers.
  data.workGrid[game::CellIndex(3, 3)] = 2;
  // Both fields matter: the prompt text is looked up by gameState, while stateAtTick decides
  // whether there is an overlay at all.
  data.stateAtTick = data.gameState = first_edition::STATE_SELECT_UNIT;
  scene::RebuildPlacedModelsV1(scene, data, 0);
  // A computer-controlled unit shows the model numbered one above the Japanese one of its kind:
  // unit 0, an Allied carrier, gets the carrier number + 1, and unit 11 the plain number.
  EXPECT_EQ(scene.unitModels[0].mesh, scene::MESH_V1_J_CARRIER + 1);  // Allied
  EXPECT_EQ(scene.unitModels[11].mesh, scene::MESH_V1_J_CARRIER);
  EXPECT_EQ(scene.unitModels[27].mesh, scene::MESH_V1_J_BASE + 1);
  EXPECT_EQ(scene.rangeMarkerModels[0].mesh, scene::MESH_V1_HANI);

  const scene::Frame all = scene::BuildFirstEditionFrame(scene, data, 0);
  ASSERT_EQ(all.effects.size(), 1u);
  EXPECT_EQ(all.effects[0].texture, scene::EffectTexture::Flash);
  EXPECT_EQ(all.effects[0].destBlend, DestBlend::One);
  // Row 3 of the matrix holds the translation, so the flash sits on the record of unit 0, not on a
  // position worked out again from its cell.
  EXPECT_EQ(all.effects[0].world.m[3][0], scene.unitModels[0].x);
  EXPECT_EQ(all.effects[0].world.m[3][2], scene.unitModels[0].z);
  EXPECT_TRUE(std::any_of(all.models.begin(), all.models.end(),
                          [](const scene::PlacedModel& m) { return m.mesh == scene::MESH_V1_HANI; }));
  ASSERT_FALSE(all.overlay.empty());
  EXPECT_EQ(all.overlay[0].text, "◆◆駒を選んでください（SPACE、Z、ENTERで決定）◆◆"_sj);

  data.units[30].status = game::STATUS_OFF;
  const scene::Frame fewer = scene::BuildFirstEditionFrame(scene, data, 0);
  // A unit takes two entries, its model and its has-acted marker, so one unit out of play makes
  // the list two shorter. The records were not rebuilt, so the frame checks the status itself.
  EXPECT_EQ(fewer.models.size() + 2, all.models.size());

  // gameState still asks for a unit; the overlay disappears on stateAtTick alone.
  data.stateAtTick = first_edition::STATE_ENDED;
  EXPECT_TRUE(scene::BuildFirstEditionFrame(scene, data, 0).overlay.empty());
}

// Its boards, cursor, surroundings and has-acted marker under its own numbers;
// it has no peace board, so asking for one leaves the board as it was.
TEST(FirstEditionScene, BoardsCursorAndMarkerByItsOwnNumbers) {
  scene::SceneData scene;
  scene::PlaceStartUpModelsV1(scene);
  EXPECT_EQ(scene.boardModels[0].mesh, scene::MESH_V1_TITLE);
  EXPECT_EQ(scene.boardModels[0].x, 150.0f);
  EXPECT_EQ(scene.cursorModels[0].mesh, scene::MESH_V1_CURSOR);
  EXPECT_EQ(scene.cursorModels[1].mesh, scene::MESH_V1_WORLD);
  // The order counts: Peace comes straight after Defeat and expects the loss board to be still
  // there. Behind another entry it would have to expect that entry's mesh.
  const std::pair<game::Board, int32_t> boards[] = {{game::Board::Map, scene::MESH_V1_BOARD},
                                                    {game::Board::MajorVictory, scene::MESH_V1_RESULT_DECISIVE},
                                                    {game::Board::MinorVictory, scene::MESH_V1_RESULT_WIN},
                                                    {game::Board::Defeat, scene::MESH_V1_RESULT_LOSS},
                                                    {game::Board::Peace, scene::MESH_V1_RESULT_LOSS}};
  for (const auto& [board, mesh] : boards) {
    scene::ShowBoardV1(scene, board);
    EXPECT_EQ(scene.boardModels[0].mesh, mesh);
  }

  game::GameData data = NewGameV1();
  // OR keeps the bits that say who controls the unit, which also choose its model.
  data.units[11].control |= game::CONTROL_ACTED;
  scene::RebuildPlacedModelsV1(scene, data, 0);
  EXPECT_EQ(scene.actedMarkerModels[11].mesh, scene::MESH_V1_MOVEEND);
  // Mesh 0 marks an empty record: unit 0 has not acted.
  EXPECT_EQ(scene.actedMarkerModels[0].mesh, 0);
}

}  // namespace
