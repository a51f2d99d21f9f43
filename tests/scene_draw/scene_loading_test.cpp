// The start-up loading of the scene: the models in their order into their
// mesh numbers, the "..\" retry, the messages of a missing model, of a
// missing texture of a model and of a failed font, the effect textures.
#include <gtest/gtest.h>

#include <algorithm>

#include "../shell/save_test_folder.h"
#include "game/cp932_literal.h"
#include "platform/render/recording_device.h"
#include "scene/first_edition_render.h"
#include "scene/scene_renderer.h"
#include "scene_files.h"

namespace {

using namespace scene;
using namespace scene_testing;
using game::operator""_sj;
using platform::render::CallKind;
using platform::render::RecordingDevice;

class SceneLoadingTest : public testing::Test {
 protected:
  testing_support::TestFolder root;
  // The game's folder is one below the test folder, so "..\" names the test folder.
  std::filesystem::path game = root.path() / "game";
  RecordedMessages messages;
  RecordingDevice device;
  SceneRenderer renderer{CAMPAIGN_RENDER, messages, game};

  void SetUp() override { std::filesystem::create_directories(game); }

  static std::string ModelFileOf(int32_t mesh) {
    for (const ModelFile& model : CAMPAIGN_MODEL_FILES)
      if (model.mesh == mesh) return model.file;
    return {};
  }

  // The handles of the calls of one kind so far, in order.
  std::vector<uint32_t> Calls(CallKind kind) const {
    std::vector<uint32_t> ids;
    for (const auto& call : device.Calls())
      if (call.kind == kind) ids.push_back(call.id);
    return ids;
  }

  // The mesh numbers of the models created so far, in order of creation.
  std::vector<int32_t> CreatedMeshes() const {
    std::vector<int32_t> meshes;
    for (const auto& call : device.Calls())
      if (call.kind == CallKind::CreateMesh)
        meshes.push_back(static_cast<int32_t>(device.Mesh(call.id)->materials[0].diffuse.r * 100.0f + 0.5f));
    return meshes;
  }
};

TEST_F(SceneLoadingTest, EveryModelInItsOrderThenTheEffectTextures) {
  WriteCampaignFiles(game);
  ASSERT_EQ(renderer.LoadModels(device), SCENE_OK);
  EXPECT_TRUE(messages.shown.empty());

  const std::vector<int32_t> order{1, 2, 3, 4, 5, 6, 23, 24, 25, 26, 7, 9, 11, 13, 8, 10, 12, 14,
                                   15, 16, 17, 18, 19, 20, 21, 22};
  EXPECT_EQ(CreatedMeshes(), order);
  EXPECT_EQ(renderer.Mesh(0).mesh, 0u);  // entry 0 stays empty
  for (int32_t mesh = 1; mesh < MESH_TABLE_SIZE; ++mesh) {
    const MeshEntry& entry = renderer.Mesh(mesh);
    ASSERT_NE(entry.mesh, 0u) << mesh;
    EXPECT_FLOAT_EQ(entry.materials[0].diffuse.r, MeshRed(mesh));
    // Each material's ambient is its diffuse.
    EXPECT_FLOAT_EQ(entry.materials[0].ambient.g, 0.5f);
    EXPECT_FLOAT_EQ(entry.materials[0].ambient.b, 0.25f);
  }
  // The board's first material names no texture, its second one does.
  const MeshEntry& board = renderer.Mesh(MESH_BOARD);
  ASSERT_EQ(board.materialCount, 2u);
  EXPECT_EQ(board.textures[0], 0u);
  ASSERT_NE(board.textures[1], 0u);
  EXPECT_EQ(device.Texture(board.textures[1])->width, 2);
  EXPECT_EQ(device.MipLevels(board.textures[1]), 0u);  // the whole mipmap chain

  // The effect textures at their sizes (the small pictures padded), the
  // black of EPhal.bmp turned transparent by its colour key.
  const int32_t sizes[][2] = {{64, 64}, {256, 256}, {16, 16}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto* texture = device.Texture(renderer.Texture(i));
    ASSERT_NE(texture, nullptr) << i;
    EXPECT_EQ(texture->width, sizes[i][0]);
    EXPECT_EQ(texture->height, sizes[i][1]);
    EXPECT_EQ(device.MipLevels(renderer.Texture(i)), 1u);  // the picture alone, no smaller levels
  }
  EXPECT_EQ(renderer.EffectTextureOf(EffectTexture::Water), renderer.Texture(0));
  EXPECT_EQ(renderer.EffectTextureOf(EffectTexture::Smoke), renderer.Texture(1));
  EXPECT_EQ(renderer.EffectTextureOf(EffectTexture::Flash), 0u);
  const auto& ephal = device.Texture(renderer.Texture(2))->rgba;
  EXPECT_TRUE(std::all_of(ephal.begin(), ephal.end(), [](uint8_t b) { return b == 0; }));
  const auto& water = device.Texture(renderer.Texture(0))->rgba;
  EXPECT_EQ(std::vector<uint8_t>(water.begin(), water.begin() + 4), (std::vector<uint8_t>{0, 0, 0xFF, 0xFF}));
}

TEST_F(SceneLoadingTest, ReleaseAllFreesEverythingOnceAndAgainNothing) {
  WriteCampaignFiles(game);
  ASSERT_EQ(renderer.LoadModels(device), SCENE_OK);
  ASSERT_EQ(renderer.CreateHudFont(device), SCENE_OK);
  renderer.ReleaseAll(device);
  EXPECT_EQ(device.LiveResources(), 0u);
  EXPECT_EQ(renderer.HudFont(), 0u);
  EXPECT_EQ(renderer.Mesh(MESH_BOARD).materialCount, 0u);
  device.ForgetCalls();
  renderer.ReleaseAll(device);
  EXPECT_TRUE(device.Calls().empty());
}

TEST_F(SceneLoadingTest, APictureThatManyModelsNameIsOneTextureReleasedOnce) {
  WriteCampaignFiles(game);
  WriteGameFile(game, "data\\Units.bmp", BmpBytes(0x112233));
  // The cursor, loaded before the ships, and the ships name one picture, one of them in other letters.
  const std::vector<int32_t> sharing{MESH_CURSOR, MESH_J_LANDSHIP, MESH_A_LANDSHIP, MESH_J_BASE, MESH_A_BASE};
  for (int32_t mesh : sharing)
    WriteGameFile(game, ModelFileOf(mesh),
                  XFileText({{MeshRed(mesh), 0.5f, 0.25f, 1, ""},
                             {1, 1, 1, 1, mesh == MESH_J_BASE ? "DATA\\units.BMP" : "data\\Units.bmp"}}));
  ASSERT_EQ(renderer.LoadModels(device), SCENE_OK);
  EXPECT_TRUE(messages.shown.empty());

  const platform::render::TextureId units = renderer.Mesh(MESH_CURSOR).textures[1];
  ASSERT_NE(units, 0u);
  for (int32_t mesh : sharing) EXPECT_EQ(renderer.Mesh(mesh).textures[1], units) << mesh;
  EXPECT_EQ(device.Texture(units)->rgba[0], 0x11);
  EXPECT_EQ(device.MipLevels(units), 0u);
  // The chart, the ships' picture and the three effect textures.
  EXPECT_EQ(Calls(CallKind::CreateTexture).size(), 5u);

  // Each texture released once, where the release order first meets it:
  // the board's chart, the ships' picture at the first ship, the effects'.
  const std::vector<uint32_t> releaseOrder{renderer.Mesh(MESH_BOARD).textures[1], units, renderer.Texture(0),
                                           renderer.Texture(1), renderer.Texture(2)};
  device.ForgetCalls();
  renderer.ReleaseAll(device);
  EXPECT_EQ(Calls(CallKind::ReleaseTexture), releaseOrder);
  EXPECT_EQ(device.LiveResources(), 0u);
}

TEST_F(SceneLoadingTest, AModelOnlyOneFolderUpLoadsWithoutAMessage) {
  WriteCampaignFiles(game);
  std::filesystem::remove(game / "data/map3.x");
  WriteGameFile(root.path(), "data\\map3.x", XFileText({{MeshRed(MESH_RESULT_DECISIVE), 0.5f, 0.25f, 1, ""}}));
  // A model's texture, too, is tried one folder up.
  std::filesystem::rename(game / "data/chart.bmp", root.path() / "data/chart.bmp");
  EXPECT_EQ(renderer.LoadModels(device), SCENE_OK);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_FLOAT_EQ(renderer.Mesh(MESH_RESULT_DECISIVE).materials[0].diffuse.r, MeshRed(MESH_RESULT_DECISIVE));
  EXPECT_NE(renderer.Mesh(MESH_BOARD).textures[1], 0u);
}

TEST_F(SceneLoadingTest, AMissingModelStopsTheLoadingWithItsMessage) {
  WriteCampaignFiles(game);
  std::filesystem::remove(game / "data/hani.x");
  EXPECT_EQ(renderer.LoadModels(device), SCENE_FAIL);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Tarbeck");
  EXPECT_EQ(messages.shown[0].text, "Xファイル『data\\hani.x』が見つかりませんでした。"_sj);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
  // The models after it are not loaded, nor are the textures.
  EXPECT_EQ(CreatedMeshes(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(renderer.Texture(0), 0u);
}

TEST_F(SceneLoadingTest, AFileThatIsNoModelCountsAsMissing) {
  WriteCampaignFiles(game);
  WriteGameFile(game, "data\\map.x", std::string("xof 0303txt 0032\nMesh {"));
  EXPECT_EQ(renderer.LoadModels(device), SCENE_FAIL);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Xファイル『data\\map.x』が見つかりませんでした。"_sj);
}

TEST_F(SceneLoadingTest, AMissingTextureOfAModelStopsTheLoadingWithItsMessage) {
  WriteCampaignFiles(game);
  std::filesystem::remove(game / "data/chart.bmp");
  EXPECT_EQ(renderer.LoadModels(device), SCENE_FAIL);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Tarbeck");
  EXPECT_EQ(messages.shown[0].text,
            "Xファイル『data\\map.x』で指定されたテクスチャマップファイル『data\\chart.bmp』が見つかりませんでした。"_sj);
  // What was loaded so far stays in the entry (and is released at shutdown).
  EXPECT_NE(renderer.Mesh(MESH_BOARD).mesh, 0u);
  EXPECT_EQ(renderer.Mesh(MESH_BOARD).materialCount, 2u);
  EXPECT_EQ(CreatedMeshes(), std::vector<int32_t>{1});
  renderer.ReleaseAll(device);
  EXPECT_EQ(device.LiveResources(), 0u);
}

TEST_F(SceneLoadingTest, MissingEffectTexturesDoNotStopTheLoading) {
  WriteCampaignFiles(game);
  for (const char* file : {"data/Water.bmp", "data/Smoke.png", "data/EPhal.bmp"})
    std::filesystem::remove(game / file);
  EXPECT_EQ(renderer.LoadModels(device), SCENE_OK);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(renderer.EffectTextureOf(EffectTexture::Water), 0u);
  EXPECT_EQ(renderer.EffectTextureOf(EffectTexture::Smoke), 0u);
}

TEST_F(SceneLoadingTest, MessageTextsAreCutToTheirBuffer) {
  const std::string longName = "data\\" + std::string(300, 'a') + ".x";
  MeshEntry entry;
  EXPECT_EQ(renderer.LoadMesh(longName, entry, device), SCENE_FAIL);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text.size(), 255u);
  EXPECT_EQ(messages.shown[0].text.substr(0, 20), "Xファイル『data\\aaaa"_sj);
}

TEST_F(SceneLoadingTest, TheHudFontAndItsFailure) {
  ASSERT_EQ(renderer.CreateHudFont(device), SCENE_OK);
  const auto* font = device.Font(renderer.HudFont());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->height, 11);
  EXPECT_EQ(font->weight, 11);
  EXPECT_EQ(font->face, "IPAGothic");
  EXPECT_TRUE(messages.shown.empty());

  RecordingDevice failing;
  failing.failures.fonts = true;
  SceneRenderer other{CAMPAIGN_RENDER, messages, game};
  EXPECT_EQ(other.CreateHudFont(failing), SCENE_FAIL);
  EXPECT_EQ(other.HudFont(), 0u);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Tarbeck");
  EXPECT_EQ(messages.shown[0].text, "D3DX文字オブジェクトを生成できませんでした。"_sj);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::Error);
}

}  // namespace

namespace {

using namespace scene;
using namespace scene_testing;
using game::operator""_sj;

// The first edition's 17 models in the folder itself under its own numbers,
// its flash texture among the effect textures, its caption on a missing model.
TEST(FirstEditionLoading, ItsModelsItsTexturesAndItsCaption) {
  testing_support::TestFolder folder;
  for (const ModelFile& model : FIRST_EDITION_MODEL_FILES)
    WriteGameFile(folder.path(), model.file, XFileText({{MeshRed(model.mesh), 1, 1, 1, ""}}));
  for (const TextureFile& texture : FIRST_EDITION_TEXTURE_FILES)
    WriteGameFile(folder.path(), texture.file, BmpBytes(0xFFFFFF));
  RecordedMessages messages;
  platform::render::RecordingDevice device;
  SceneRenderer renderer{FIRST_EDITION_RENDER, messages, folder.path()};
  ASSERT_EQ(renderer.LoadModels(device), SCENE_OK);
  for (int32_t mesh = 1; mesh < MESH_TABLE_SIZE_V1; ++mesh)
    EXPECT_FLOAT_EQ(renderer.Mesh(mesh).materials.at(0).diffuse.r, MeshRed(mesh)) << mesh;
  const auto* flash = device.Texture(renderer.EffectTextureOf(EffectTexture::Flash));
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->width, 64);

  std::filesystem::remove(folder.path() / "world.x");
  SceneRenderer missing{FIRST_EDITION_RENDER, messages, folder.path()};
  EXPECT_EQ(missing.LoadModels(device), SCENE_FAIL);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "Ostrevan");
  EXPECT_EQ(messages.shown[0].text, "Xファイル『world.x』が見つかりませんでした。"_sj);
}

}  // namespace
