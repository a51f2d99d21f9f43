#pragma once
// The scene's drawing layer: loads the edition's models, textures and the
// overlay font into the device at start-up, draws each frame that the frame
// builder lists, and releases everything once at shutdown.
//
// Files are named as the game names them ("data\map.x") and looked up under
// the renderer's folder (the current folder in the program). A model or a
// texture named in a model that is missing there is tried once more one
// folder up ("..\" + name).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "frame.h"
#include "picture_prefetch.h"
#include "placed_model.h"
#include "platform/model/x_file.h"
#include "platform/render/device.h"
#include "render_edition.h"
#include "scene_messages.h"
#include "texture_cache.h"

namespace scene {

// The set-up operations' results, as the original's HRESULT codes.
inline constexpr int32_t SCENE_OK = 0;
inline constexpr int32_t SCENE_FAIL = static_cast<int32_t>(0x80004005);

// One loaded model: its mesh, and per material (drawn as subset i) the
// material, whose ambient is its diffuse, and its texture (0 when it names none).
struct MeshEntry {
  platform::render::MeshId mesh = 0;
  std::vector<platform::render::Material> materials;
  std::vector<platform::render::TextureId> textures;
  uint32_t materialCount = 0;
};

// The overlay's face and size: IPA Gothic stands in for the original's Gothic face.
inline constexpr platform::render::FontDesc HUD_FONT{.height = 11, .weight = 11, .face = "IPAGothic"};

class SceneRenderer {
 public:
  SceneRenderer(const RenderEdition& edition, SceneMessages& messages, std::filesystem::path folder = ".");

  // A texture from a file at width × height (0 = the file's own) with a colour
  // key (0 = none) into texture; SCENE_FAIL and texture 0 when it does not load.
  int32_t LoadTexture(platform::render::TextureId& texture, std::string_view file, int32_t width, int32_t height,
                      uint32_t colourKey, platform::render::Device& device);
  // One model file into entry, with the texture of each material; SCENE_FAIL
  // after its message when the file or one of its textures is found in
  // neither place (what was loaded so far stays in the entry).
  int32_t LoadMesh(std::string_view file, MeshEntry& entry, platform::render::Device& device);
  // Every model of the edition in its order (the first failure ends it), then
  // the textures, whose failures are ignored.
  int32_t LoadModels(platform::render::Device& device);
  // The overlay font; on failure its message, SCENE_FAIL, and no overlay text.
  int32_t CreateHudFont(platform::render::Device& device);
  // Releases every mesh, texture and the font; a second call releases nothing.
  void ReleaseAll(platform::render::Device& device);

  // One frame, from the clear to Present. The effects' update pass is the
  // caller's, after it.
  void RenderFrame(platform::render::Device& device, const Frame& frame) const;

  // The parts of a frame.
  void SetupLight(platform::render::Device& device, const platform::render::DirectionalLight& light) const;
  void SetupCamera(platform::render::Device& device, const Frame& frame) const;
  void DrawPlacedModel(platform::render::Device& device, const PlacedModel& model) const;
  void DrawEffect(platform::render::Device& device, const EffectDraw& effect) const;
  // CP932 text in white, converted to UTF-8 for the device; nothing without the font.
  void DrawHudText(platform::render::Device& device, const OverlayText& text) const;

  const MeshEntry& Mesh(int32_t index) const;
  platform::render::TextureId EffectTextureOf(EffectTexture texture) const;
  // The texture loaded from the edition's texture i (0 when it did not load).
  platform::render::TextureId Texture(std::size_t i) const { return textures_.at(i); }
  platform::render::FontId HudFont() const { return hudFont_; }

 private:
  void ShowMessage(std::string_view text, MessageIcon icon);
  // The cache's key of a texture file loaded that way.
  TextureLoad LoadOf(std::string_view file, int32_t width, int32_t height, uint32_t colourKey,
                     uint32_t mipLevels) const;
  // A texture from a file with at most mipLevels levels (0: the whole chain),
  // made once for each file and way of loading it, from the picture decoded
  // ahead when there is one; 0 when it does not load.
  platform::render::TextureId TextureFromFile(std::string_view file, int32_t width, int32_t height,
                                              uint32_t colourKey, uint32_t mipLevels,
                                              platform::render::Device& device, PicturePrefetch* ahead);
  // A model file's data, else the same one folder up.
  std::optional<platform::model::MeshData> ReadModel(std::string_view file) const;
  // LoadMesh with the model's data read already.
  int32_t LoadMeshData(std::string_view file, std::optional<platform::model::MeshData> data, MeshEntry& entry,
                       platform::render::Device& device, PicturePrefetch* ahead);
  // The pictures that loading these models and then the edition's textures asks for, in that order.
  std::vector<PictureCandidates> PicturesOf(const std::vector<std::optional<platform::model::MeshData>>& models) const;

  const RenderEdition& edition_;
  SceneMessages& messages_;
  std::filesystem::path folder_;
  std::vector<MeshEntry> meshTable_;
  std::vector<platform::render::TextureId> textures_;
  TextureCache textureCache_;
  platform::render::FontId hudFont_ = 0;
};

void SetModelTransform(platform::render::Device& device, const PlacedModel& model);

}  // namespace scene
