#pragma once
// The scene's drawing device: the few calls of the original fixed-function
// device that the scene makes. The OpenGL backend draws them; the recording
// backend keeps them for tests. Resources are numbered handles, 0 meaning none.
#include <cstdint>
#include <string_view>

#include "platform/image/image.h"
#include "platform/model/mesh_data.h"
#include "platform/render/matrix.h"

namespace platform::render {

using TextureId = uint32_t;
using MeshId = uint32_t;
using FontId = uint32_t;

enum class TransformKind { World, View, Projection };
enum class DestBlend { InvSrcAlpha, One };

using Colour = model::ColourValue;

struct Material {
  Colour diffuse, ambient, specular, emissive;
  float power = 0;
};

// Light 0: a white directional light; direction is where the light travels.
struct DirectionalLight {
  Colour diffuse;
  Vec3 direction;
};

// One vertex of an effect's quad: position, ARGB colour, texture coordinates.
struct FanVertex {
  float x, y, z;
  uint32_t argb;
  float u, v;
};
static_assert(sizeof(FanVertex) == 24);

struct Rect {
  int32_t left, top, right, bottom;
};

enum class TextAlign { Left, Centre };

struct FontDesc {
  int32_t height = 0;
  int32_t weight = 0;
  std::string_view face;  // UTF-8 family name
};

class Device {
 public:
  virtual ~Device() = default;

  // Resources.
  // 0 on failure. mipLevels as the original loader took them: 0 for the
  // whole mipmap chain, else at most that many levels (1: the picture alone).
  virtual TextureId CreateTexture(const image::Image& image, uint32_t mipLevels = 0) = 0;
  virtual MeshId CreateMesh(const model::MeshData& mesh) = 0;      // 0 on failure
  virtual FontId CreateFont(const FontDesc& desc) = 0;             // 0 on failure
  virtual void ReleaseTexture(TextureId texture) = 0;
  virtual void ReleaseMesh(MeshId mesh) = 0;
  virtual void ReleaseFont(FontId font) = 0;

  // A frame.
  virtual void Clear(uint32_t argb, float depth) = 0;
  virtual bool BeginScene() = 0;
  virtual void EndScene() = 0;
  virtual void Present() = 0;

  // States.
  virtual void SetTransform(TransformKind kind, const Matrix& matrix) = 0;
  virtual void SetLight(const DirectionalLight& light) = 0;
  virtual void SetLighting(bool enabled) = 0;
  virtual void SetAmbient(uint32_t argb) = 0;
  virtual void SetZWrite(bool enabled) = 0;
  virtual void SetDestBlend(DestBlend blend) = 0;
  virtual void SetMaterial(const Material& material) = 0;
  virtual void SetTexture(TextureId texture) = 0;  // stage 0; 0 = none (white)

  // Drawing.
  virtual void DrawSubset(MeshId mesh, uint32_t subset) = 0;
  virtual void DrawFan(const FanVertex (&vertices)[4]) = 0;  // two triangles, lighting off
  // UTF-8 text with its top-left (or, centred, its top middle) in the rectangle, unclipped.
  virtual void DrawText(FontId font, const Rect& rect, std::string_view utf8, TextAlign align,
                        uint32_t argb) = 0;
};

}  // namespace platform::render
