/*
 * Feeds the first edition's game data through the scene code it shares: start-up placement, board
 * changes, the rebuild of the placed models and the frame all pass FIRST_EDITION_SCENE or its
 * prompts to common functions. State lives in SceneData between calls. RebuildPlacedModelsV1
 * writes the unit and marker records, and BuildFirstEditionFrame later reads them, so a frame
 * shows the units as they stood at the last rebuild.
 */
#include "first_edition_scene.h"

#include <array>

#include "campaign_scene.h"
#include "first_edition/constants_v1.h"
#include "game/cp932_literal.h"
#include "placed_models.h"
#include "platform/render/d3dx_math.h"

namespace scene {

using game::operator""_sj;
namespace render = platform::render;

namespace {

constexpr StatePrompt PROMPTS_V1[] = {
    {first_edition::STATE_PLAYER_STEP_START, "◆◆駒を選んでください（SPACE、Z、ENTERで決定）◆◆"_sj},
    {first_edition::STATE_SELECT_UNIT, "◆◆駒を選んでください（SPACE、Z、ENTERで決定）◆◆"_sj},
    {first_edition::STATE_SELECT_DESTINATION, "◆◆移動先を選んでください（SPACE、Z、ENTERで決定、Xでキャンセル）◆◆"_sj},
    {first_edition::STATE_MOVING, "●●移動中●●"_sj},
    {first_edition::STATE_SELECT_TARGET,
     "◆◆攻撃する相手を選んでください（SPACE、Z、ENTERで決定、Xでキャンセル）◆◆"_sj},
    {first_edition::STATE_BATTLE, "●●戦闘中！！●●"_sj},
    {first_edition::STATE_CPU_STEP_START, "●●CPU思考中●●"_sj},
    {first_edition::STATE_CPU_STEP, "●●CPU思考中●●"_sj},
    {first_edition::STATE_VERDICT, "●●ゲーム終了●●"_sj},
};

constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;
// Half a texel of the 64-texel flash texture: 0.5 / 64 = 0.0078125.
constexpr float FLASH_TOP_V = 0.0078125f;  // 1/128
constexpr float DEG_TO_RAD = 0.017453292f;

}  // namespace

const PromptTable FIRST_EDITION_PROMPTS{PROMPTS_V1, "▲▲未定義▲▲"_sj};

// Clearing comes first because it also wipes the board and cursor records, and because the placing
// calls write neither pitch nor roll.
void PlaceStartUpModelsV1(SceneData& scene) {
  ClearPlacedModels(scene);
  ShowTitleBoard(scene, FIRST_EDITION_SCENE);
  PlaceCursorAndWorld(scene, FIRST_EDITION_SCENE);
}

void ShowBoardV1(SceneData& scene, game::Board board) { ShowGameBoard(scene, FIRST_EDITION_SCENE, board); }

// Poses are filled for all units, even those that are off, so that pose i, unit i and record i
// stay matched. Each unit in battle takes four draws from data.random, so an extra call shifts the
// later random numbers of the game.
void RebuildPlacedModelsV1(SceneData& scene, game::GameData& data, uint32_t clockMs) {
  PlaceRangeMarkers(scene, FIRST_EDITION_SCENE, data.workGrid);
  std::array<UnitPose, FIRST_EDITION_SCENE.unitCount> poses;
  for (int32_t i = 0; i < FIRST_EDITION_SCENE.unitCount; ++i) poses[i] = PoseOf(data.units[i]);
  PlaceUnitModels(scene, FIRST_EDITION_SCENE, poses, data.viewMode, data.random, clockMs);
}

EffectDraw FlashBillboardV1(const PlacedModel& record, const SceneData& scene) {
  EffectDraw draw{EffectTexture::Flash,
                  {{{-10, 20, 0, OPAQUE_WHITE, 0, FLASH_TOP_V},
                    {10, 20, 0, OPAQUE_WHITE, 1, FLASH_TOP_V},
                    {10, 0, 0, OPAQUE_WHITE, 1, 1},
                    {-10, 0, 0, OPAQUE_WHITE, 0, 1}}},
                  {},
                  render::DestBlend::One};
  // Scale, then rotation, then translation. The quad's origin is the middle of its lower edge, so
  // it turns about that point, which lands exactly on the record's position.
  draw.world = render::MatrixMultiply(
      render::MatrixMultiply(render::MatrixScaling(0.8f, 0.8f, 1.0f),
                             render::MatrixRotationYawPitchRoll(scene.cameraYaw * DEG_TO_RAD,
                                                                scene.cameraPitch * DEG_TO_RAD, 0.0f)),
      render::MatrixTranslation(record.x, record.y, record.z));
  return draw;
}

Frame BuildFirstEditionFrame(SceneData& scene, game::GameData& data, uint32_t clockMs) {
  // Only x and z follow the game; the cursor's height, turn and mesh stay as PlaceCursorAndWorld
  // set them.
  scene.cursorModels[0].x = data.orders.cursorModelX;
  scene.cursorModels[0].z = data.orders.cursorModelZ;

  // unitVisible is only a view of this array, so the array must outlive the BuildFrame call.
  std::array<bool, FIRST_EDITION_SCENE.unitCount> drawn;
  for (int32_t i = 0; i < FIRST_EDITION_SCENE.unitCount; ++i) drawn[i] = data.units[i].status != game::STATUS_OFF;

  FrameInputs inputs{.viewMode = data.viewMode,
                     .cursorX = data.cursorX,
                     .cursorY = data.cursorY,
                     .showRangeMarkers = true,
                     .unitVisible = drawn,
                     .clockMs = clockMs,
                     .overlay = {}};
  // Whether the overlay shows depends on stateAtTick, while the prompt inside it is chosen by
  // gameState.
  if (data.stateAtTick != first_edition::STATE_TITLE && data.stateAtTick != first_edition::STATE_ENDED) {
    inputs.overlay = GameOverlay(data, FIRST_EDITION_PROMPTS, UnitPanelsV1);
  }
  Frame frame = BuildFrame(scene, std::move(inputs));
  // After the effects' draw loop, with the camera of this frame.
  frame.effects.push_back(FlashBillboardV1(scene.unitModels[0], scene));
  return frame;
}

}  // namespace scene
