// The OpenGL device against the original device's fixed-function formulas,
// pixel by pixel, in an offscreen framebuffer.
#include <gtest/gtest.h>

#include <QDir>
#include <QOpenGLContext>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gl_target.h"

namespace {

using namespace platform::render;
using render_testing::OffscreenGl;

constexpr int WIDTH = 160;
constexpr int HEIGHT = 120;
constexpr uint32_t CLEAR = 0xFF000040;
constexpr uint32_t AMBIENT = 0x99808080;

// A rectangle in clip space (identity view and projection: x, y in −1..1,
// depth 0..1) facing the viewer, one material, texture coordinates 0..1.
platform::model::MeshData Quad(float left, float top, float right, float bottom, float z, bool clockwise = true) {
  platform::model::MeshData mesh;
  auto corner = [&](float x, float y, float u, float v) {
    platform::model::MeshVertex vertex;
    vertex.position[0] = x;
    vertex.position[1] = y;
    vertex.position[2] = z;
    vertex.normal[2] = -1;
    vertex.uv[0] = u;
    vertex.uv[1] = v;
    mesh.vertices.push_back(vertex);
  };
  corner(left, top, 0, 0);
  corner(right, top, 1, 0);
  corner(right, bottom, 1, 1);
  corner(left, bottom, 0, 1);
  mesh.subsets = {clockwise ? std::vector<uint32_t>{0, 1, 2, 0, 2, 3} : std::vector<uint32_t>{0, 2, 1, 0, 3, 2}};
  mesh.materials.resize(1);
  return mesh;
}

// An effect's quad over a rectangle of clip space at depth z, all of one colour.
struct Fan {
  FanVertex vertices[4];
  Fan(float left, float top, float right, float bottom, float z, uint32_t argb)
      : vertices{{left, top, z, argb, 0, 0}, {right, top, z, argb, 1, 0}, {right, bottom, z, argb, 1, 1},
                 {left, bottom, z, argb, 0, 1}} {}
};

platform::image::Image Solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  platform::image::Image image{4, 4, {}};
  for (int i = 0; i < 16; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, a});
  return image;
}

Material Lit(Colour diffuse, Colour emissive = {}) { return {diffuse, diffuse, {}, emissive, 0}; }

// The pixel at a point of clip space.
QColor At(const QImage& picture, float x, float y) {
  return picture.pixelColor(static_cast<int>((x + 1) / 2 * WIDTH), static_cast<int>((1 - y) / 2 * HEIGHT));
}

void ExpectColour(const QColor& pixel, int r, int g, int b) {
  EXPECT_NEAR(pixel.red(), r, 2);
  EXPECT_NEAR(pixel.green(), g, 2);
  EXPECT_NEAR(pixel.blue(), b, 2);
}

int Byte(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

void SavePicture(const QImage& picture, const char* name) {
  QDir().mkpath(QStringLiteral(KAELMOOR_ARTIFACTS_DIR));
  picture.save(QStringLiteral(KAELMOOR_ARTIFACTS_DIR "/%1.png").arg(QLatin1String(name)));
}

class GlDevice : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(gl.Device(), nullptr) << "no OpenGL 3.3 core context";
    device.Clear(CLEAR, 1.0f);
    ASSERT_TRUE(device.BeginScene());
  }

  MeshId Mesh(const platform::model::MeshData& mesh) {
    MeshId id = device.CreateMesh(mesh);
    EXPECT_NE(id, 0u);
    return id;
  }

  QImage Finish(const char* name) {
    device.EndScene();
    device.Present();
    QImage picture = gl.Picture();
    SavePicture(picture, name);
    return picture;
  }

  OffscreenGl gl{WIDTH, HEIGHT};
  Device& device = *gl.Device();
};

TEST(GlDeviceCreation, NeedsACurrentContext) {
  ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
  EXPECT_EQ(CreateGlDevice({0, WIDTH, HEIGHT, {}}), nullptr);
}

// One lit quad per case: emissive + ambient × material ambient + light ×
// diffuse × max(0, N · −direction), clamped, then × the texture.
TEST_F(GlDevice, LitColourIsTheFixedFunctionSum) {
  struct Case {
    Colour diffuse, emissive;
    Vec3 direction;  // not normalised: the device normalises it
    bool textured;
  };
  const Case cases[] = {
      {{0.5f, 0.25f, 1, 1}, {0.1f, 0, 0, 0}, {0, -8, 6}, false},    // facing 0.6, blue saturates
      {{0.5f, 0.25f, 1, 1}, {0.1f, 0, 0, 0}, {0, -8, 6}, true},     // the same, modulated
      {{0.8f, 0.6f, 0.4f, 1}, {0, 0.2f, 0, 0}, {0, 0, -1}, false},  // lit from behind: ambient and emissive only
      {{0.2f, 0.4f, 0.6f, 1}, {}, {0, 0, 1}, true},                 // head on
  };
  const float ambient = 128.0f / 255;
  const float texel[3] = {200.0f / 255, 100.0f / 255, 50.0f / 255};
  const TextureId texture = device.CreateTexture(Solid(200, 100, 50, 255));
  ASSERT_NE(texture, 0u);
  device.SetAmbient(AMBIENT);
  std::vector<MeshId> quads;
  for (size_t i = 0; i < std::size(cases); ++i) {
    float left = -1 + 0.5f * static_cast<float>(i);
    quads.push_back(Mesh(Quad(left, 0.5f, left + 0.5f, -0.5f, 0.5f)));
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    device.SetLight({{1, 1, 1, 1}, c.direction});
    device.SetMaterial(Lit(c.diffuse, c.emissive));
    device.SetTexture(c.textured ? texture : 0);
    device.DrawSubset(quads[i], 0);
  }
  const QImage picture = Finish("gl_device_lit");

  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    const float length = std::sqrt(c.direction.x * c.direction.x + c.direction.y * c.direction.y +
                                   c.direction.z * c.direction.z);
    const float facing = std::max(0.0f, c.direction.z / length);  // N = (0, 0, −1)
    const float diffuse[3] = {c.diffuse.r, c.diffuse.g, c.diffuse.b};
    const float emissive[3] = {c.emissive.r, c.emissive.g, c.emissive.b};
    int expected[3];
    for (int k = 0; k < 3; ++k) {
      float lit = std::clamp(emissive[k] + ambient * diffuse[k] + diffuse[k] * facing, 0.0f, 1.0f);
      expected[k] = Byte(c.textured ? lit * texel[k] : lit);
    }
    ExpectColour(At(picture, -0.75f + 0.5f * static_cast<float>(i), 0), expected[0], expected[1], expected[2]);
  }
  ExpectColour(At(picture, -0.99f, 0.99f), 0, 0, 0x40);
}

TEST_F(GlDevice, AlphaComesFromTheTextureOrElseTheDiffuseAndBlendsOverThePicture) {
  const TextureId halfClear = device.CreateTexture(Solid(255, 255, 255, 128));
  const TextureId opaque = device.CreateTexture(Solid(255, 255, 255, 255));
  std::vector<MeshId> columns;
  for (int i = 0; i < 4; ++i) columns.push_back(Mesh(Quad(-1 + 0.5f * i, 1, -0.5f + 0.5f * i, -1, 0.5f)));
  device.SetAmbient(0);
  device.SetLight({{1, 1, 1, 1}, {0, 0, 1}});
  // A red material at half alpha, no texture: half red over the clear colour.
  device.SetMaterial(Lit({1, 0, 0, 0.5f}));
  device.DrawSubset(columns[0], 0);
  // An opaque green material with a half-transparent white texture: the texture's alpha.
  device.SetMaterial(Lit({0, 1, 0, 1}));
  device.SetTexture(halfClear);
  device.DrawSubset(columns[1], 0);
  // A half-transparent green material with an opaque texture: opaque green.
  device.SetMaterial(Lit({0, 1, 0, 0.5f}));
  device.SetTexture(opaque);
  device.DrawSubset(columns[2], 0);
  // Unlit, without a texture: opaque white whatever the material.
  device.SetTexture(0);
  device.SetLighting(false);
  device.DrawSubset(columns[3], 0);
  const QImage picture = Finish("gl_device_alpha");
  ExpectColour(At(picture, -0.75f, 0), 128, 0, 32);
  ExpectColour(At(picture, -0.25f, 0), 0, 128, 32);
  ExpectColour(At(picture, 0.25f, 0), 0, 255, 0);
  ExpectColour(At(picture, 0.75f, 0), 255, 255, 255);
}

TEST_F(GlDevice, EffectsTakeTheVertexColourAddWithDestinationOneAndWriteNoDepth) {
  const TextureId water = device.CreateTexture(Solid(100, 50, 25, 255));
  const MeshId backdrop = Mesh(Quad(-1, 1, 1, -1, 0.8f));
  const MeshId behind = Mesh(Quad(0, 1, 1, 0, 0.7f));
  device.SetAmbient(0);
  device.SetLight({{1, 1, 1, 1}, {0, 0, 1}});
  device.SetMaterial(Lit({0, 0, 0.25f, 1}));
  device.DrawSubset(backdrop, 0);  // (0, 0, 64), writes depth 0.8

  device.SetLighting(false);
  device.SetZWrite(false);
  device.SetDestBlend(DestBlend::One);
  device.SetTexture(water);
  // Top half: in front of the backdrop, added to it. Bottom left: behind it, hidden.
  device.DrawFan(Fan(-1, 1, 1, 0, 0.5f, 0xFFFFFFFF).vertices);
  device.DrawFan(Fan(-1, 0, 0, -1, 0.9f, 0xFFFFFFFF).vertices);
  // Back to normal blending: a half-transparent grey fan without texture, in the bottom right.
  device.SetDestBlend(DestBlend::InvSrcAlpha);
  device.SetTexture(0);
  device.DrawFan(Fan(0, 0, 1, -1, 0.5f, 0x80FFFFFF).vertices);
  // The effects wrote no depth: a lit quad at 0.7 in the top right, behind the
  // first fan but before the backdrop, shows.
  device.SetLighting(true);
  device.SetZWrite(true);
  device.SetMaterial(Lit({1, 1, 1, 1}));
  device.DrawSubset(behind, 0);
  const QImage picture = Finish("gl_device_effects");

  ExpectColour(At(picture, -0.5f, 0.5f), 100, 50, 89);
  ExpectColour(At(picture, -0.5f, -0.5f), 0, 0, 64);
  ExpectColour(At(picture, 0.5f, 0.5f), 255, 255, 255);
  ExpectColour(At(picture, 0.5f, -0.5f), 128, 128, 160);
}

TEST_F(GlDevice, TransformsAreRowVectorsDepthIsZeroToOneAndNoFaceIsCulled) {
  // A perspective camera as the scene builds it (left-handed, field of view
  // π/4, near 1, far 1600), looking down +z.
  const float yScale = 1 / std::tan(std::numbers::pi_v<float> / 8);
  Matrix projection;
  projection.m[0][0] = yScale * HEIGHT / WIDTH;
  projection.m[1][1] = yScale;
  projection.m[2][2] = 1600.0f / (1600 - 1);
  projection.m[2][3] = 1;
  projection.m[3][2] = -1600.0f / (1600 - 1);
  projection.m[3][3] = 0;
  device.SetTransform(TransformKind::Projection, projection);
  device.SetAmbient(0);
  device.SetLight({{1, 1, 1, 1}, {0, 0, 1}});
  device.SetMaterial(Lit({1, 1, 0, 1}));

  // The same unit quad moved by the world matrix's last row: z 10 (drawn), z
  // 0.5 (before the near plane: clipped) and z 1700 (past the far plane: clipped).
  const MeshId quad = Mesh(Quad(-1, 1, 1, -1, 0, false));  // wound the other way
  auto drawAt = [&](float x, float z) {
    Matrix world;
    world.m[3][0] = x;
    world.m[3][2] = z;
    device.SetTransform(TransformKind::World, world);
    device.DrawSubset(quad, 0);
  };
  drawAt(2, 10);
  drawAt(-0.2f, 0.5f);
  drawAt(-300, 1700);
  const QImage picture = Finish("gl_device_transforms");

  // x = 2 at z = 10 lands at 2 / 10 × the x scale right of the centre.
  const float centre = 2.0f / 10 * yScale * HEIGHT / WIDTH;
  ExpectColour(At(picture, centre, 0), 255, 255, 0);
  ExpectColour(At(picture, -0.2f, 0), 0, 0, 0x40);
  ExpectColour(At(picture, -0.7f, 0), 0, 0, 0x40);
}

TEST_F(GlDevice, TextIsOpaqueWhiteAtItsRectangleLeftOrCentred) {
  const FontId font = device.CreateFont({11, 11, "IPA Gothic"});
  ASSERT_NE(font, 0u);
  device.DrawText(font, {10, 10, 150, 30}, "X:07 Y:12 ターン:03", TextAlign::Left, 0xFFFFFFFF);
  device.DrawText(font, {0, 60, 160, 80}, "●●移動中●●", TextAlign::Centre, 0xFFFFFFFF);
  const QImage picture = Finish("gl_device_text");

  auto inkBounds = [&](int top, int bottom) {
    QRect ink;
    for (int y = top; y < bottom; ++y)
      for (int x = 0; x < WIDTH; ++x) {
        QColor pixel = picture.pixelColor(x, y);
        if (pixel == QColor(0, 0, 0x40)) continue;
        EXPECT_EQ(pixel, QColor(255, 255, 255)) << x << "," << y;
        ink |= QRect(x, y, 1, 1);
      }
    return ink;
  };
  const QRect status = inkBounds(0, 50);
  ASSERT_FALSE(status.isEmpty());
  EXPECT_GE(status.left(), 9);
  EXPECT_LE(status.left(), 12);
  EXPECT_GE(status.top(), 10);
  EXPECT_LE(status.bottom(), 10 + 12);
  EXPECT_GT(status.width(), 60);

  const QRect prompt = inkBounds(50, HEIGHT);
  ASSERT_FALSE(prompt.isEmpty());
  EXPECT_GE(prompt.top(), 60);
  EXPECT_NEAR(prompt.left() + prompt.right(), WIDTH, 4);  // centred
}

// Text draws without the depth test and in pixels; the scene's next draw is
// depth-tested again, in its own transforms, with the states set before.
TEST_F(GlDevice, TextLeavesTheScenesStatesAsTheyWere) {
  const FontId font = device.CreateFont({11, 11, "IPA Gothic"});
  ASSERT_NE(font, 0u);
  const MeshId near = Mesh(Quad(-1, 1, 0, -1, 0.3f));
  const MeshId far = Mesh(Quad(-1, 1, 1, -1, 0.6f));
  device.SetAmbient(0);
  device.SetLight({{1, 1, 1, 1}, {0, 0, 1}});
  device.SetMaterial(Lit({1, 0, 0, 1}));
  device.DrawSubset(near, 0);
  device.SetMaterial(Lit({0, 1, 0, 1}));
  device.DrawText(font, {10, 100, 150, 118}, "X:07 Y:12", TextAlign::Left, 0xFFFFFFFF);
  device.DrawSubset(far, 0);
  const QImage picture = Finish("gl_device_text_then_scene");
  ExpectColour(At(picture, -0.5f, 0.5f), 255, 0, 0);
  ExpectColour(At(picture, 0.5f, 0.5f), 0, 255, 0);
}

// A picture drawn into one pixel: its whole mipmap chain gives the mean of
// all its texels, a texture of one level the texels at the pixel's centre.
TEST_F(GlDevice, TexturesHaveTheWholeMipmapChainOrTheLevelsAskedFor) {
  // White, with every fourth column black (the two middle columns white).
  platform::image::Image stripes{64, 64, {}};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const uint8_t v = x % 4 == 1 ? 0 : 255;
      stripes.rgba.insert(stripes.rgba.end(), {v, v, v, 255});
    }
  const TextureId chain = device.CreateTexture(stripes);
  const TextureId single = device.CreateTexture(stripes, 1);
  ASSERT_NE(chain, 0u);
  ASSERT_NE(single, 0u);
  device.SetLighting(false);
  const float pixelX = 2.0f / WIDTH, pixelY = 2.0f / HEIGHT;
  auto drawInPixel = [&](TextureId texture, int x) {
    device.SetTexture(texture);
    const float left = -1 + pixelX * static_cast<float>(x), top = 1 - pixelY * 60;
    device.DrawFan(Fan(left, top, left + pixelX, top - pixelY, 0.5f, 0xFFFFFFFF).vertices);
  };
  drawInPixel(chain, 40);
  drawInPixel(single, 120);
  const QImage picture = Finish("gl_device_mipmaps");
  EXPECT_NEAR(picture.pixelColor(40, 60).red(), 191, 3);
  EXPECT_EQ(picture.pixelColor(120, 60).red(), 255);
}

TEST_F(GlDevice, ReleasedResourcesDrawNothingOrWhite) {
  const TextureId black = device.CreateTexture(Solid(0, 0, 0, 255));
  const MeshId left = Mesh(Quad(-1, 1, 0, -1, 0.5f));
  const MeshId right = Mesh(Quad(0, 1, 1, -1, 0.5f));
  EXPECT_EQ(device.CreateTexture({}), 0u);
  device.SetAmbient(0);
  device.SetLight({{1, 1, 1, 1}, {0, 0, 1}});
  device.SetMaterial(Lit({1, 1, 1, 1}));
  device.SetTexture(black);
  device.ReleaseTexture(black);  // the stage now samples white
  device.DrawSubset(left, 0);
  device.ReleaseMesh(right);
  device.DrawSubset(right, 0);
  device.DrawSubset(left, 7);  // no such subset
  const QImage picture = Finish("gl_device_released");
  ExpectColour(At(picture, -0.5f, 0), 255, 255, 255);
  ExpectColour(At(picture, 0.5f, 0), 0, 0, 0x40);
}

}  // namespace
