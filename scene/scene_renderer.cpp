#include "scene_renderer.h"

#include <optional>
#include <string>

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

// "..\" + name, cut to what the path buffer holds.
std::string OneFolderUp(std::string_view name) {
  std::string path = "..\\" + std::string(name);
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

int32_t SceneRenderer::LoadTexture(TextureId& texture, std::string_view file, int32_t width, int32_t height,
                                   uint32_t colourKey, Device& device) {
  // One mip level, as the original loaded the effects' pictures.
  texture = TextureFromFile(file, width, height, colourKey, 1, device);
  return texture != 0 ? SCENE_OK : SCENE_FAIL;
}

TextureId SceneRenderer::TextureFromFile(std::string_view file, int32_t width, int32_t height, uint32_t colourKey,
                                         uint32_t mipLevels, Device& device) {
  const TextureLoad load{platform::ResolveGamePath(file, folder_).lexically_normal(), width, height, colourKey, mipLevels};
  return textureCache_.Get(load, [&]() -> TextureId {
    std::optional<platform::image::Image> image =
        platform::image::LoadTextureFile(file, width, height, colourKey, nullptr, folder_);
    return image ? device.CreateTexture(*image, mipLevels) : 0;
  });
}

int32_t SceneRenderer::LoadMesh(std::string_view file, MeshEntry& entry, Device& device) {
  const auto load = [&](std::string_view path) -> std::optional<platform::model::MeshData> {
    return platform::model::LoadXFile(path, nullptr, folder_);
  };
  std::optional<platform::model::MeshData> data = load(file);
  if (!data) data = load(OneFolderUp(file));
  if (data) entry.mesh = device.CreateMesh(*data);
  if (entry.mesh == 0) {
    ShowMessage(game::FormatText("Xファイル『%s』が見つかりませんでした。"_sj, std::string(file).c_str()),
                MessageIcon::None);
    return SCENE_FAIL;
  }

  entry.materialCount = static_cast<uint32_t>(data->materials.size());
  entry.materials.assign(entry.materialCount, {});
  entry.textures.assign(entry.materialCount, 0);
  for (uint32_t i = 0; i < entry.materialCount; ++i) {
    const platform::model::MeshMaterial& material = data->materials[i];
    entry.materials[i] = MaterialOf(material);
    if (material.textureFile.empty()) continue;
    // Named as stored in the model, relative to the current folder (not to the
    // model's), with the whole mipmap chain as the original's plain loader made it.
    entry.textures[i] = TextureFromFile(material.textureFile, 0, 0, 0, 0, device);
    if (entry.textures[i] == 0) entry.textures[i] = TextureFromFile(OneFolderUp(material.textureFile), 0, 0, 0, 0, device);
    if (entry.textures[i] != 0) continue;
    ShowMessage(game::FormatText("Xファイル『%s』で指定されたテクスチャマップファイル『%s』が見つかりませんでした。"_sj,
                                 std::string(file).c_str(), material.textureFile.c_str()),
                MessageIcon::None);
    return SCENE_FAIL;
  }
  return SCENE_OK;
}

int32_t SceneRenderer::LoadModels(Device& device) {
  for (const ModelFile& model : edition_.models)
    if (LoadMesh(model.file, meshTable_.at(static_cast<std::size_t>(model.mesh)), device) != SCENE_OK)
      return SCENE_FAIL;
  // A texture that does not load leaves its effects drawing with no texture.
  for (std::size_t i = 0; i < edition_.textures.size(); ++i) {
    const TextureFile& texture = edition_.textures[i];
    LoadTexture(textures_[i], texture.file, texture.width, texture.height, texture.colourKey, device);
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
    entry = MeshEntry{};
  }
  for (TextureId& texture : textures_) textureCache_.Release(device, texture);
  if (hudFont_ != 0) device.ReleaseFont(hudFont_);
  hudFont_ = 0;
}

const MeshEntry& SceneRenderer::Mesh(int32_t index) const { return meshTable_.at(static_cast<std::size_t>(index)); }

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

void SceneRenderer::DrawEffect(Device& device, const EffectDraw& effect) const {
  if (effect.destBlend != render::DestBlend::InvSrcAlpha) device.SetDestBlend(effect.destBlend);
  device.SetTexture(EffectTextureOf(effect.texture));
  device.SetTransform(TransformKind::World, effect.world);
  const render::FanVertex quad[4] = {effect.quad[0], effect.quad[1], effect.quad[2], effect.quad[3]};
  device.DrawFan(quad);
  if (effect.destBlend != render::DestBlend::InvSrcAlpha) device.SetDestBlend(render::DestBlend::InvSrcAlpha);
}

void SceneRenderer::DrawHudText(Device& device, const OverlayText& text) const {
  if (hudFont_ == 0) return;
  device.DrawText(hudFont_, text.rect, platform::Cp932ToUtf8(text.text), text.align, OVERLAY_COLOUR);
}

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
    device.SetZWrite(true);

    for (const OverlayText& text : frame.overlay) DrawHudText(device, text);
    device.EndScene();
  }
  device.Present();
}

}  // namespace scene
