/*
 * Loads an edition's models, textures and font onto a Device and draws frames with them.
 * LoadModels reads the model files, has PicturePrefetch decode their pictures on worker threads
 * and uploads from the calling thread; textures go through textureCache_ under the keys that
 * LoadOf makes. RenderFrame then draws the models, effects and texts of a Frame, changing device
 * state but nothing of the renderer's own. The ids are kept in meshTable_, textures_ and hudFont_
 * until ReleaseAll, with 0 meaning none.
 */
#include "scene_renderer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <thread>

#include "camera.h"
#include "game/cp932_literal.h"
#include "game/format_text.h"
#include "platform/files/game_path.h"
#include "platform/image/image_file.h"
#include "platform/model/x_file.h"
#include "platform/render/d3dx_math.h"
#include "platform/text/cp932.h"

namespace scene {

namespace render = platform::render;
using game::operator""_sj;
using render::Device;
using render::TextureId;
using render::TransformKind;

namespace {

// The original built the second path in a buffer of 260 characters.
constexpr std::size_t PATH_BUFFER = 260;

// The start-up's pictures decode on up to this many threads: the five boards
// and the chart are most of the work.
constexpr unsigned PREFETCH_THREADS = 4;

// "..\" + name, cut to what the path buffer holds.
std::string OneFolderUp(std::string_view name) {
  std::string path = "..\\" + std::string(name);
  // One place is kept for the terminating zero. After the 3 characters of the prefix a name of 256
  // fits whole, and one of 257 loses its last.
  if (path.size() > PATH_BUFFER - 1) path.resize(PATH_BUFFER - 1);
  return path;
}

render::Material MaterialOf(const platform::model::MeshMaterial& material) {
  // The ambient colour is replaced by the diffuse one.
  return {material.diffuse, material.diffuse, material.specular, material.emissive, material.power};
}

}  // namespace

SceneRenderer::SceneRenderer(const RenderEdition& edition, SceneMessages& messages, std::filesystem::path folder)
    : edition_(edition),
      messages_(messages),
      folder_(std::move(folder)),
      meshTable_(static_cast<std::size_t>(edition.meshTableSize)),
      textures_(edition.textures.size(), 0) {}

void SceneRenderer::ShowMessage(std::string_view text, MessageIcon icon) {
  messages_.ShowMessage(edition_.caption, text, icon);
}

// Decodes on the calling thread, since no PicturePrefetch is handed on. A failure leaves texture
// at 0 and shows no message.
int32_t SceneRenderer::LoadTexture(TextureId& texture, std::string_view file, int32_t width, int32_t height,
                                   uint32_t colourKey, Device& device) {
  // One mip level, as the original loaded the effects' pictures.
  texture = TextureFromFile(file, width, height, colourKey, 1, device, nullptr);
  return texture != 0 ? SCENE_OK : SCENE_FAIL;
}

// Makes the key shared by the cache and the prefetch. Normalising the path lets two spellings of
// it, such as one with a detour through "..", meet in one key. Size, colour key and mip levels
// belong to the key, because the same file loaded with others is another texture.
TextureLoad SceneRenderer::LoadOf(std::string_view file, int32_t width, int32_t height, uint32_t colourKey,
                                  uint32_t mipLevels) const {
  return {platform::ResolveGamePath(file, folder_).lexically_normal(), width, height, colourKey, mipLevels};
}

TextureId SceneRenderer::TextureFromFile(std::string_view file, int32_t width, int32_t height, uint32_t colourKey,
                                         uint32_t mipLevels, Device& device, PicturePrefetch* ahead) {
  const TextureLoad load = LoadOf(file, width, height, colourKey, mipLevels);
  return textureCache_.Get(load, [&]() -> TextureId {
    std::optional<std::optional<platform::image::Image>> decoded;
    if (ahead) decoded = ahead->Take(load);
    // Only an empty outer optional leads to decoding here. An empty inner one means that the file
    // was already tried ahead and did not load, so the result is 0 without a second attempt.
    if (!decoded) decoded = platform::image::LoadTextureFile(file, width, height, colourKey, nullptr, folder_);
    return *decoded ? device.CreateTexture(**decoded, mipLevels) : 0;
  });
}

// Needs no device and shows no message, so LoadModels can read the models first and leave the
// reporting to LoadMeshData.
std::optional<platform::model::MeshData> SceneRenderer::ReadModel(std::string_view file) const {
  std::optional<platform::model::MeshData> data = platform::model::LoadXFile(file, nullptr, folder_);
  if (!data) data = platform::model::LoadXFile(OneFolderUp(file), nullptr, folder_);
  return data;
}

int32_t SceneRenderer::LoadMesh(std::string_view file, MeshEntry& entry, Device& device) {
  return LoadMeshData(file, ReadModel(file), entry, device, nullptr);
}

// Expects an empty entry: a mesh still at 0 is how both an unread model and a refused upload are
// noticed. When a texture is missing, the mesh and the textures loaded so far stay in the entry
// for ReleaseAll to free.
int32_t SceneRenderer::LoadMeshData(std::string_view file, std::optional<platform::model::MeshData> data,
                                    MeshEntry& entry, Device& device, PicturePrefetch* ahead) {
  if (data) entry.mesh = device.CreateMesh(*data);
  if (entry.mesh == 0) {
    ShowMessage(game::FormatText("Xファイル『%s』が見つかりませんでした。"_sj, std::string(file).c_str()),
                MessageIcon::None);
    return SCENE_FAIL;
  }

  entry.materialCount = static_cast<uint32_t>(data->materials.size());
  // Both lists get their full length first, as DrawPlacedModel uses them side by side by subset
  // number. A material without a texture, or one not reached after a failure, keeps 0.
  entry.materials.assign(entry.materialCount, {});
  entry.textures.assign(entry.materialCount, 0);
  for (uint32_t i = 0; i < entry.materialCount; ++i) {
    const platform::model::MeshMaterial& material = data->materials[i];
    entry.materials[i] = MaterialOf(material);
    if (material.textureFile.empty()) continue;
    // Named as stored in the model, relative to the current folder (not to the
    // model's), with the whole mipmap chain as the original's plain loader made it.
    entry.textures[i] = TextureFromFile(material.textureFile, 0, 0, 0, 0, device, ahead);
    if (entry.textures[i] == 0)
      entry.textures[i] = TextureFromFile(OneFolderUp(material.textureFile), 0, 0, 0, 0, device, ahead);
    if (entry.textures[i] != 0) continue;
    ShowMessage(game::FormatText("Xファイル『%s』で指定されたテクスチャマップファイル『%s』が見つかりませんでした。"_sj,
                                 std::string(file).c_str(), material.textureFile.c_str()),
                MessageIcon::None);
    return SCENE_FAIL;
  }
  return SCENE_OK;
}

std::vector<PictureCandidates> SceneRenderer::PicturesOf(
    const std::vector<std::optional<platform::model::MeshData>>& models) const {
  // As LoadMeshData and LoadModels ask for them: each model's textures in
  // turn, each one then one folder up, then the edition's textures.
  std::vector<PictureCandidates> pictures;
  for (const std::optional<platform::model::MeshData>& model : models) {
    if (!model) continue;
    for (const platform::model::MeshMaterial& material : model->materials) {
      if (material.textureFile.empty()) continue;
      const std::string up = OneFolderUp(material.textureFile);
      // Size, colour key and mip levels must equal those that LoadMeshData passes. With a
      // different key Take would find nothing, and the picture would be decoded a second time
      // during the loading.
      pictures.push_back({{LoadOf(material.textureFile, 0, 0, 0, 0), material.textureFile}, {LoadOf(up, 0, 0, 0, 0), up}});
    }
  }
  for (const TextureFile& texture : edition_.textures)
    pictures.push_back({{LoadOf(texture.file, texture.width, texture.height, texture.colourKey, 1), texture.file}});
  return pictures;
}

int32_t SceneRenderer::LoadModels(Device& device) {
  // The models are read first, so that their pictures and the edition's are
  // decoded side by side while the loading below uploads them in its order.
  std::vector<std::optional<platform::model::MeshData>> models;
  models.reserve(edition_.models.size());
  for (const ModelFile& model : edition_.models) models.push_back(ReadModel(model.file));
  // Being local, it stops and joins its workers on the early return too. hardware_concurrency may
  // give 0 when the number is unknown, which the clamp raises to 1; 16 comes down to 4.
  PicturePrefetch ahead(
      PicturesOf(models),
      [this](const PictureRequest& picture) {
        // Runs on the worker threads, so it keeps away from the device and the texture cache,
        // which stay with the loading thread.
        return platform::image::LoadTextureFile(picture.gamePath, picture.load.width, picture.load.height,
                                                picture.load.colourKey, nullptr, folder_);
      },
      std::clamp(std::thread::hardware_concurrency(), 1u, PREFETCH_THREADS));

  for (std::size_t i = 0; i < edition_.models.size(); ++i) {
    const ModelFile& model = edition_.models[i];
    // Moving the data in frees each model's geometry once it is uploaded. A mesh number outside
    // the table makes at() throw. The first model that fails ends the loading, and the edition's
    // own textures are then not loaded.
    if (LoadMeshData(model.file, std::move(models[i]), meshTable_.at(static_cast<std::size_t>(model.mesh)), device,
                     &ahead) != SCENE_OK)
      return SCENE_FAIL;
  }
  // A texture that does not load leaves its effects drawing with no texture
  // (one mip level, as LoadTexture).
  for (std::size_t i = 0; i < edition_.textures.size(); ++i) {
    const TextureFile& texture = edition_.textures[i];
    textures_[i] = TextureFromFile(texture.file, texture.width, texture.height, texture.colourKey, 1, device, &ahead);
  }
  return SCENE_OK;
}

int32_t SceneRenderer::CreateHudFont(Device& device) {
  hudFont_ = device.CreateFont(HUD_FONT);
  if (hudFont_ != 0) return SCENE_OK;
  ShowMessage("D3DX文字オブジェクトを生成できませんでした。"_sj, MessageIcon::Error);
  return SCENE_FAIL;
}

void SceneRenderer::ReleaseAll(Device& device) {
  // A texture that several materials share is released at the first of them.
  for (MeshEntry& entry : meshTable_) {
    for (TextureId& texture : entry.textures) textureCache_.Release(device, texture);
    if (entry.mesh != 0) device.ReleaseMesh(entry.mesh);
    // An empty entry has no materials, so drawing this mesh number afterwards does nothing, and a
    // second ReleaseAll finds no mesh to release again.
    entry = MeshEntry{};
  }
  for (TextureId& texture : textures_) textureCache_.Release(device, texture);
  if (hudFont_ != 0) device.ReleaseFont(hudFont_);
  hudFont_ = 0;
}

// Throws for an index outside the table, a negative one included, since the cast makes it huge.
// DrawPlacedModel returns quietly instead.
const MeshEntry& SceneRenderer::Mesh(int32_t index) const { return meshTable_.at(static_cast<std::size_t>(index)); }

// The first texture marked for the effect wins. One with no drawnAs matches none, and 0 comes back
// when nothing matches or the match did not load.
TextureId SceneRenderer::EffectTextureOf(EffectTexture texture) const {
  for (std::size_t i = 0; i < edition_.textures.size(); ++i)
    if (edition_.textures[i].drawnAs == texture) return textures_[i];
  return 0;
}

void SetModelTransform(Device& device, const PlacedModel& model) {
  device.SetTransform(TransformKind::World, ModelWorld(model));
}

void SceneRenderer::DrawPlacedModel(Device& device, const PlacedModel& model) const {
  SetModelTransform(device, model);
  // A mesh number outside the table draws nothing, as an empty entry does.
  if (model.mesh < 0 || model.mesh >= edition_.meshTableSize) return;
  const MeshEntry& entry = meshTable_[static_cast<std::size_t>(model.mesh)];
  for (uint32_t i = 0; i < entry.materialCount; ++i) {
    device.SetMaterial(entry.materials[i]);
    device.SetTexture(entry.textures[i]);
    device.DrawSubset(entry.mesh, i);
  }
}

void SceneRenderer::SetupLight(Device& device, const render::DirectionalLight& light) const {
  device.SetLight(light);
  device.SetLighting(true);
  device.SetAmbient(AMBIENT_COLOUR);
}

void SceneRenderer::SetupCamera(Device& device, const Frame& frame) const {
  device.SetTransform(TransformKind::World, render::MatrixIdentity());
  device.SetTransform(TransformKind::View, frame.view);
  device.SetTransform(TransformKind::Projection, frame.projection);
}

// Counts on InvSrcAlpha being set on entry and leaves it set, so effects with the usual blend cost
// no state changes and one with another blend does not affect the next.
void SceneRenderer::DrawEffect(Device& device, const EffectDraw& effect) const {
  if (effect.destBlend != render::DestBlend::InvSrcAlpha) device.SetDestBlend(effect.destBlend);
  device.SetTexture(EffectTextureOf(effect.texture));
  device.SetTransform(TransformKind::World, effect.world);
  const render::FanVertex quad[4] = {effect.quad[0], effect.quad[1], effect.quad[2], effect.quad[3]};
  device.DrawFan(quad);
  if (effect.destBlend != render::DestBlend::InvSrcAlpha) device.SetDestBlend(render::DestBlend::InvSrcAlpha);
}

void SceneRenderer::DrawHudText(Device& device, const OverlayText& text) const {
  // Without a font the frame is still drawn, just with no text.
  if (hudFont_ == 0) return;
  device.DrawText(hudFont_, text.rect, platform::Cp932ToUtf8(text.text), text.align, OVERLAY_COLOUR);
}

// The order matters: lit models fill the depth buffer first, then the effects are drawn unlit and
// without depth writes, so that overlapping quads do not cut each other out, and the text goes
// over both. Present is called even when BeginScene fails.
void SceneRenderer::RenderFrame(Device& device, const Frame& frame) const {
  device.Clear(CLEAR_COLOUR, 1.0f);
  if (device.BeginScene()) {
    SetupLight(device, frame.light);
    SetupCamera(device, frame);
    for (const PlacedModel& model : frame.models) DrawPlacedModel(device, model);

    device.SetLighting(false);
    device.SetZWrite(false);
    for (const EffectDraw& effect : frame.effects) DrawEffect(device, effect);
    device.SetDestBlend(render::DestBlend::InvSrcAlpha);
    // Nothing at the start of a frame turns depth writes on, so without this the next frame's
    // models would be drawn without them. Lighting needs no such step, as SetupLight switches it
    // on.
    device.SetZWrite(true);

    for (const OverlayText& text : frame.overlay) DrawHudText(device, text);
    device.EndScene();
  }
  device.Present();
}

}  // namespace scene
