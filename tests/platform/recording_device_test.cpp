/*
 * Checks a render device that keeps a list of the calls made to it. Calls() gives them in order,
 * while Draws() gives only the drawing ones, each with the states in force when it was made.
 * Textures, meshes and fonts are known by ids, and 0 means none or a failed creation. Picture and
 * Triangle make small valid input, which the refusal test then spoils in one place at a time.
 */
#include "platform/render/recording_device.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::render;

// Fills exactly width * height * 4 bytes, the amount CreateTexture insists on; a side of 0 gives
// no bytes.
platform::image::Image Picture(int32_t width, int32_t height) {
  return {width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 0xFF)};
}

// The smallest mesh that is accepted: one whole triangle with indices inside the vertices, and one
// material for its one subset.
platform::model::MeshData Triangle() {
  platform::model::MeshData mesh;
  mesh.vertices.resize(3);
  mesh.subsets = {{0, 1, 2}};
  mesh.materials.resize(1);
  return mesh;
}

TEST(RecordingDevice, ADrawKeepsTheStatesInForceAndTheOrderOfCalls) {
  RecordingDevice device;
  const DeviceState fresh = device.State();
  EXPECT_TRUE(fresh.lighting);
  EXPECT_TRUE(fresh.zWrite);
  EXPECT_EQ(fresh.destBlend, DestBlend::InvSrcAlpha);
  EXPECT_EQ(fresh.texture, 0u);

  MeshId mesh = device.CreateMesh(Triangle());
  TextureId texture = device.CreateTexture(Picture(2, 2));
  // Empties the list so that the Clear below is call 0. The mesh and texture made before stay
  // usable.
  device.ForgetCalls();

  Matrix world;
  world.m[3][0] = 20;
  Material material;
  material.diffuse = {0.5f, 0.25f, 1, 0.75f};
  device.Clear(0xFF000040, 1.0f);
  ASSERT_TRUE(device.BeginScene());
  device.SetTransform(TransformKind::World, world);
  device.SetMaterial(material);
  device.SetTexture(texture);
  device.DrawSubset(mesh, 0);
  device.SetLighting(false);
  device.SetZWrite(false);
  device.SetDestBlend(DestBlend::One);
  device.SetTexture(0);
  FanVertex fan[4] = {{0, 0, 0, 0xFFFFFFFF, 0, 0}, {1, 0, 0, 0xFFFFFFFF, 1, 0},
                      {1, 1, 0, 0xFFFFFFFF, 1, 1}, {0, 1, 0, 0x80FFFFFF, 0, 1}};
  device.DrawFan(fan);
  device.EndScene();
  device.Present();

  const std::vector<RecordedCall>& calls = device.Calls();
  // Each state change counts as a call of its own: seven of them, two draws, and Clear,
  // BeginScene, EndScene and Present make 13.
  ASSERT_EQ(calls.size(), 13u);
  EXPECT_EQ(calls[0].kind, CallKind::Clear);
  EXPECT_EQ(calls[0].argb, 0xFF000040u);
  EXPECT_EQ(calls[0].depth, 1.0f);
  EXPECT_EQ(calls[2].transform, TransformKind::World);
  EXPECT_EQ(calls.back().kind, CallKind::Present);

  std::vector<RecordedCall> draws = device.Draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].kind, CallKind::DrawSubset);
  EXPECT_EQ(draws[0].id, mesh);
  EXPECT_EQ(draws[0].state.world.m[3][0], 20);
  EXPECT_EQ(draws[0].state.material.diffuse.a, 0.75f);
  EXPECT_EQ(draws[0].state.texture, texture);
  // Lighting, depth writes and blending were changed after this draw, so it must hold its own copy
  // of the states and not look at the current ones.
  EXPECT_TRUE(draws[0].state.lighting);
  EXPECT_TRUE(draws[0].state.zWrite);
  EXPECT_EQ(draws[0].state.destBlend, DestBlend::InvSrcAlpha);

  EXPECT_EQ(draws[1].kind, CallKind::DrawFan);
  EXPECT_EQ(draws[1].fan[3].argb, 0x80FFFFFFu);
  EXPECT_EQ(draws[1].state.texture, 0u);
  EXPECT_FALSE(draws[1].state.lighting);
  EXPECT_FALSE(draws[1].state.zWrite);
  EXPECT_EQ(draws[1].state.destBlend, DestBlend::One);
}

TEST(RecordingDevice, TextKeepsItsFontRectangleAlignmentAndColour) {
  RecordingDevice device;
  FontId font = device.CreateFont({11, 11, "IPA Gothic"});
  ASSERT_NE(font, 0u);
  ASSERT_NE(device.Font(font), nullptr);
  EXPECT_EQ(device.Font(font)->face, "IPA Gothic");
  EXPECT_EQ(device.Font(font)->height, 11);

  device.DrawText(font, {400, 10, 800, 60}, "●●移動中●●", TextAlign::Centre, 0xFFFFFFFF);
  // Text counts as a draw, and is recorded here without any scene having been begun.
  RecordedCall text = device.Draws().at(0);
  EXPECT_EQ(text.id, font);
  EXPECT_EQ(text.rect.left, 400);
  EXPECT_EQ(text.rect.bottom, 60);
  EXPECT_EQ(text.text, "●●移動中●●");
  EXPECT_EQ(text.align, TextAlign::Centre);
  EXPECT_EQ(text.argb, 0xFFFFFFFFu);
}

TEST(RecordingDevice, CreationsRefuseBrokenValuesAndWhatItIsToldToFail) {
  RecordingDevice device;
  EXPECT_EQ(device.CreateTexture(Picture(0, 4)), 0u);
  platform::image::Image short_ = Picture(2, 2);
  // Leaves 15 bytes where 2 * 2 * 4 = 16 are needed.
  short_.rgba.pop_back();
  EXPECT_EQ(device.CreateTexture(short_), 0u);

  platform::model::MeshData outside = Triangle();
  // The vertices are 0 to 2, so index 3 is the first one outside.
  outside.subsets[0][2] = 3;
  EXPECT_EQ(device.CreateMesh(outside), 0u);
  platform::model::MeshData unmatched = Triangle();
  unmatched.materials.emplace_back();
  EXPECT_EQ(device.CreateMesh(unmatched), 0u);
  platform::model::MeshData partial = Triangle();
  // Two indices are left, which is no whole triangle.
  partial.subsets[0].pop_back();
  EXPECT_EQ(device.CreateMesh(partial), 0u);
  EXPECT_EQ(device.LiveResources(), 0u);

  // The input from here on is valid, so the refusals come from these switches.
  device.failures = {.textures = true, .meshes = true, .fonts = true, .beginScene = true};
  EXPECT_EQ(device.CreateTexture(Picture(1, 1)), 0u);
  EXPECT_EQ(device.CreateMesh(Triangle()), 0u);
  EXPECT_EQ(device.CreateFont({11, 11, "IPA Gothic"}), 0u);
  EXPECT_FALSE(device.BeginScene());
  // A scene that could not begin is still recorded, marked by enabled being false.
  EXPECT_FALSE(device.Calls().back().enabled);
  EXPECT_EQ(device.LiveResources(), 0u);
}

TEST(RecordingDevice, HandlesAreDistinctAndReleasedOnesAreGone) {
  RecordingDevice device;
  TextureId texture = device.CreateTexture(Picture(64, 64));
  MeshId mesh = device.CreateMesh(Triangle());
  FontId font = device.CreateFont({11, 11, "IPA Gothic"});
  EXPECT_NE(texture, 0u);
  // Ids differ across kinds too, not just among textures or among meshes.
  EXPECT_NE(texture, mesh);
  EXPECT_NE(mesh, font);
  ASSERT_NE(device.Texture(texture), nullptr);
  EXPECT_EQ(device.Texture(texture)->width, 64);
  EXPECT_EQ(device.Mesh(mesh)->subsets.size(), 1u);
  EXPECT_EQ(device.LiveResources(), 3u);

  device.ReleaseTexture(texture);
  device.ReleaseMesh(mesh);
  device.ReleaseFont(font);
  // Releasing 0 harms nothing but is recorded: the last call checked below is this one, not the
  // font's release.
  device.ReleaseTexture(0);
  EXPECT_EQ(device.Texture(texture), nullptr);
  EXPECT_EQ(device.Mesh(mesh), nullptr);
  EXPECT_EQ(device.Font(font), nullptr);
  EXPECT_EQ(device.LiveResources(), 0u);
  EXPECT_EQ(device.Calls().back().kind, CallKind::ReleaseTexture);
  // The id of a released texture is not given to the next one, so an old id cannot come to mean a
  // new picture.
  EXPECT_NE(device.CreateTexture(Picture(1, 1)), texture);
}

}  // namespace
