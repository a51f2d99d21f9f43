#include "first_edition_scene.h"

#include <array>

#include "campaign_scene.h"
#include "placed_models.h"

namespace scene {

void PlaceStartUpModelsV1(SceneData& scene) {
  ClearPlacedModels(scene);
  ShowTitleBoard(scene, FIRST_EDITION_SCENE);
  PlaceCursorAndWorld(scene, FIRST_EDITION_SCENE);
}

void ShowBoardV1(SceneData& scene, game::Board board) {
  switch (board) {
    case game::Board::Map: ShowMapBoard(scene, FIRST_EDITION_SCENE); break;
    case game::Board::MajorVictory: ShowMajorVictoryBoard(scene, FIRST_EDITION_SCENE); break;
    case game::Board::MinorVictory: ShowMinorVictoryBoard(scene, FIRST_EDITION_SCENE); break;
    case game::Board::Defeat: ShowDefeatBoard(scene, FIRST_EDITION_SCENE); break;
    case game::Board::Peace: break;
  }
}

void RebuildPlacedModelsV1(SceneData& scene, game::GameData& data, uint32_t clockMs) {
  PlaceRangeMarkers(scene, FIRST_EDITION_SCENE, data.workGrid);
  std::array<UnitPose, FIRST_EDITION_SCENE.unitCount> poses;
  for (int32_t i = 0; i < FIRST_EDITION_SCENE.unitCount; ++i) poses[i] = PoseOf(data.units[i]);
  PlaceUnitModels(scene, FIRST_EDITION_SCENE, poses, data.viewMode, data.random, clockMs);
}

}  // namespace scene
