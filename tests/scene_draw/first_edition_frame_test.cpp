// The first edition's frames on the recording device: every unit by its
// status, and the flash over unit 0 drawn last of the scene, added to what
// lies behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../shell/save_test_folder.h"
#include "first_edition/constants_v1.h"
#include "first_edition/edition_v1.h"
#include "first_edition/order_of_battle_v1.h"
#include "platform/render/d3dx_math.h"
#include "platform/render/recording_device.h"
#include "scene/first_edition_render.h"
#include "scene/first_edition_scene.h"
#include "scene/scene_renderer.h"
#include "scene_files.h"

namespace {

using namespace scene;
using namespace scene_testing;
namespace render = platform::render;
using render::CallKind;
using render::RecordedCall;

// Every first-edition model in the folder itself, one material coloured by
// its mesh number; its four textures in data/.
void WriteFirstEditionFiles(const std::filesystem::path& folder) {
  // Both loops run over the file tables, so the listed models and textures exist before LoadModels
  // looks for them. One material per model also means one DrawSubset call per drawn model.
  for (const ModelFile& model : FIRST_EDITION_MODEL_FILES)
    WriteGameFile(folder, model.file, XFileText({{MeshRed(model.mesh), 0.5f, 0.25f, 1.0f, ""}}));
  for (const TextureFile& texture : FIRST_EDITION_TEXTURE_FILES)
    WriteGameFile(folder, texture.file, BmpBytes(0xFFFFFF));
}

// Runs the whole path from files to device calls: models are loaded from a test folder, the
// records are placed, a frame is built from them and the renderer draws it on a device that
// records calls instead of showing them.
class FirstEditionFrameTest : public testing::Test {
 protected:
  // The folder and the messages are declared before the renderer because its initialiser uses
  // both, and members are constructed in the order of declaration.
  testing_support::TestFolder folder;
  RecordedMessages messages;
  render::RecordingDevice device;
  SceneRenderer renderer{FIRST_EDITION_RENDER, messages, folder.path()};
  std::unique_ptr<SceneData> scene = std::make_unique<SceneData>();
  std::unique_ptr<game::GameData> data = std::make_unique<game::GameData>();

  // The files have to be written before LoadModels, and the edition applied before its order of
  // battle. A fatal failure in here keeps the test body from running on a half-loaded renderer.
  void SetUp() override {
    WriteFirstEditionFiles(folder.path());
    ASSERT_EQ(renderer.LoadModels(device), SCENE_OK);
    ASSERT_TRUE(messages.shown.empty());
    first_edition::UseFirstEdition(*data);
    first_edition::BuildOrderOfBattleV1(*data);
    PlaceStartUpModelsV1(*scene);
    ShowBoardV1(*scene, game::Board::Map);
    data->gameState = data->stateAtTick = first_edition::STATE_SELECT_UNIT;
  }

  // Finds the mesh number behind a device handle by trying the table in turn. It starts at 1
  // because 0 stands for an empty record; -1 means that the handle belongs to no mesh of the
  // table.
  int32_t MeshNumber(render::MeshId id) const {
    for (int32_t mesh = 1; mesh < MESH_TABLE_SIZE_V1; ++mesh)
      if (renderer.Mesh(mesh).mesh == id) return mesh;
    return -1;
  }
};

TEST_F(FirstEditionFrameTest, TheFlashIsDrawnLastOverUnitZeroWithTheDestinationBlendOne) {
  data->units[0].x = 4;
  data->units[0].y = 7;
  // Set before the records are rebuilt, so unit 30 is out of play for both the placement and the
  // frame.
  data->units[30].status = game::STATUS_OFF;
  RebuildPlacedModelsV1(*scene, *data, 0);
  const Frame frame = BuildFirstEditionFrame(*scene, *data, 0);
  renderer.RenderFrame(device, frame);

  const std::vector<RecordedCall>& calls = device.Calls();
  std::vector<int32_t> meshes;
  // Handles are turned back into mesh numbers, in drawing order. With a single subset per model,
  // counting a number counts the units drawn with it.
  for (const RecordedCall& call : calls)
    if (call.kind == CallKind::DrawSubset) meshes.push_back(MeshNumber(call.id));
  // Unit 0 is an Allied carrier; the Allied strongpoint 30, out of play, is not drawn.
  EXPECT_NE(std::find(meshes.begin(), meshes.end(), MESH_V1_J_CARRIER + 1), meshes.end());
  // Ten Allied bases less unit 30.
  EXPECT_EQ(static_cast<int32_t>(std::count(meshes.begin(), meshes.end(), MESH_V1_J_BASE + 1)), 10 - 1);

  // Searched from the back, since the flash is expected near the end of the frame. The count below
  // adds that it is the only fan, so no other effect can be mistaken for it.
  const auto fan = std::find_if(calls.rbegin(), calls.rend(), [](const RecordedCall& c) { return c.kind == CallKind::DrawFan; });
  ASSERT_NE(fan, calls.rend());
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const RecordedCall& c) { return c.kind == CallKind::DrawFan; }),
            1);
  // The device keeps its state with the recorded call, so these are the settings in force at the
  // draw and not those left at the end of the frame.
  const render::DeviceState& atDraw = fan->state;
  EXPECT_EQ(atDraw.destBlend, render::DestBlend::One);
  EXPECT_EQ(atDraw.texture, renderer.EffectTextureOf(EffectTexture::Flash));
  EXPECT_FALSE(atDraw.lighting);
  EXPECT_FALSE(atDraw.zWrite);
  // Scaled by 0.8 across and up, turned toward the camera, on unit 0's record.
  const PlacedModel& unit0 = scene->unitModels[0];
  EXPECT_FLOAT_EQ(atDraw.world.m[3][0], unit0.x);
  EXPECT_FLOAT_EQ(atDraw.world.m[3][1], unit0.y);
  EXPECT_FLOAT_EQ(atDraw.world.m[3][2], unit0.z);
  // The camera angles are kept in degrees; the factor is pi / 180.
  const render::Matrix turn =
      render::MatrixRotationYawPitchRoll(scene->cameraYaw * 0.017453292f, scene->cameraPitch * 0.017453292f, 0);
  // The scale is applied before the turn, so it multiplies whole rows: rows 0 and 1 carry the 0.8
  // and row 2 is the plain rotation.
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(atDraw.world.m[0][c], 0.8f * turn.m[0][c], 1e-5);
    EXPECT_NEAR(atDraw.world.m[1][c], 0.8f * turn.m[1][c], 1e-5);
    EXPECT_NEAR(atDraw.world.m[2][c], turn.m[2][c], 1e-5);
  }
  // Columns are x, y, z, u and v. The quad stands on its origin, 20 wide and 20 high, so with the
  // 0.8 scale it covers 16 x 16 above the position of unit 0. v grows downward, reaching 1 at the
  // foot.
  const float corners[4][5] = {{-10, 20, 0, 0, 0.0078125f}, {10, 20, 0, 1, 0.0078125f}, {10, 0, 0, 1, 1}, {-10, 0, 0, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(fan->fan[i].x, corners[i][0]);
    EXPECT_EQ(fan->fan[i].y, corners[i][1]);
    EXPECT_EQ(fan->fan[i].u, corners[i][3]);
    EXPECT_EQ(fan->fan[i].v, corners[i][4]);
    // Opaque white leaves the colours of the texture as they are.
    EXPECT_EQ(fan->fan[i].argb, 0xFFFFFFFFu);
  }
  // After it, the usual blend again.
  const auto after = fan.base();
  // base() of a reverse iterator is the forward position one past its element, here the call
  // straight after the fan. It must exist before it is read.
  ASSERT_NE(after, calls.end());
  EXPECT_EQ(after->kind, CallKind::SetDestBlend);
  // Left at One, the blend would also apply to whatever is drawn next with blending.
  EXPECT_EQ(after->state.destBlend, render::DestBlend::InvSrcAlpha);
}

}  // namespace
