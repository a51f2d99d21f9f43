#pragma once
// A device that draws nothing and keeps every call as a value: its kind, its
// arguments and the states in force once it was made. Tests read a frame's
// calls back in order; resources are kept so that tests can look at what was
// created. It can be told to fail creations and BeginScene.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/render/device.h"

namespace platform::render {

enum class CallKind {
  CreateTexture,
  CreateMesh,
  CreateFont,
  ReleaseTexture,
  ReleaseMesh,
  ReleaseFont,
  Clear,
  BeginScene,
  EndScene,
  Present,
  SetTransform,
  SetLight,
  SetLighting,
  SetAmbient,
  SetZWrite,
  SetDestBlend,
  SetMaterial,
  SetTexture,
  DrawSubset,
  DrawFan,
  DrawText,
};

// The states a draw uses. A new device starts in the original device's
// defaults and its fixed states: lighting on, z-write on, ambient 0, the
// blend's destination 1 - source alpha, identity transforms, no texture.
struct DeviceState {
  Matrix world, view, projection;
  DirectionalLight light;
  bool lighting = true;
  uint32_t ambient = 0;
  bool zWrite = true;
  DestBlend destBlend = DestBlend::InvSrcAlpha;
  Material material;
  TextureId texture = 0;
};

struct RecordedCall {
  CallKind kind;
  // The handle that a call names or a creation returned (0 when it failed):
  // texture, mesh or font by kind.
  uint32_t id = 0;
  uint32_t subset = 0;             // DrawSubset; CreateTexture's mip levels
  uint32_t argb = 0;               // Clear, SetAmbient, DrawText
  float depth = 0;                 // Clear
  TransformKind transform{};       // SetTransform
  Matrix matrix;                   // SetTransform
  bool enabled = false;            // SetLighting, SetZWrite; BeginScene's result
  std::array<FanVertex, 4> fan{};  // DrawFan
  Rect rect{};                     // DrawText
  std::string text;                // DrawText (UTF-8)
  TextAlign align{};               // DrawText
  DeviceState state;               // in force after the call
};

class RecordingDevice : public Device {
 public:
  // What the device is told to refuse.
  struct Failures {
    bool textures = false;
    bool meshes = false;
    bool fonts = false;
    bool beginScene = false;
  };
  Failures failures;

  const std::vector<RecordedCall>& Calls() const { return calls_; }
  // The drawing calls only (DrawSubset, DrawFan, DrawText), in order.
  std::vector<RecordedCall> Draws() const;
  // Forgets the calls so far (the resources and states stay).
  void ForgetCalls() { calls_.clear(); }
  const DeviceState& State() const { return state_; }

  // The live resources by handle; nullptr once released or never made.
  const image::Image* Texture(TextureId texture) const;
  // The mip levels a live texture was made with (0: the whole chain).
  uint32_t MipLevels(TextureId texture) const;
  const model::MeshData* Mesh(MeshId mesh) const;
  struct FontRecord {
    int32_t height, weight;
    std::string face;
  };
  const FontRecord* Font(FontId font) const;
  size_t LiveResources() const { return textures_.size() + meshes_.size() + fonts_.size(); }

  TextureId CreateTexture(const image::Image& image, uint32_t mipLevels = 0) override;
  MeshId CreateMesh(const model::MeshData& mesh) override;
  FontId CreateFont(const FontDesc& desc) override;
  void ReleaseTexture(TextureId texture) override;
  void ReleaseMesh(MeshId mesh) override;
  void ReleaseFont(FontId font) override;

  void Clear(uint32_t argb, float depth) override;
  bool BeginScene() override;
  void EndScene() override;
  void Present() override;

  void SetTransform(TransformKind kind, const Matrix& matrix) override;
  void SetLight(const DirectionalLight& light) override;
  void SetLighting(bool enabled) override;
  void SetAmbient(uint32_t argb) override;
  void SetZWrite(bool enabled) override;
  void SetDestBlend(DestBlend blend) override;
  void SetMaterial(const Material& material) override;
  void SetTexture(TextureId texture) override;

  void DrawSubset(MeshId mesh, uint32_t subset) override;
  void DrawFan(const FanVertex (&vertices)[4]) override;
  void DrawText(FontId font, const Rect& rect, std::string_view utf8, TextAlign align, uint32_t argb) override;

 private:
  RecordedCall& Record(CallKind kind);

  std::vector<RecordedCall> calls_;
  DeviceState state_;
  uint32_t nextHandle_ = 1;  // one sequence for every kind, so handles never repeat
  struct TextureRecord {
    image::Image image;
    uint32_t mipLevels;
  };
  std::map<TextureId, TextureRecord> textures_;
  std::map<MeshId, model::MeshData> meshes_;
  std::map<FontId, FontRecord> fonts_;
};

}  // namespace platform::render
