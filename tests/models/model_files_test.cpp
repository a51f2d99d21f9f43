// Every made model parses as the game will read it, names only pictures that
// are there, stays within its polygon budget and fits where the game puts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "model_folder.h"

namespace {

using models_test::Model;
using models_test::MODEL_FILES;

struct Bounds {
  float low[3] = {1e30f, 1e30f, 1e30f}, high[3] = {-1e30f, -1e30f, -1e30f};
};

Bounds BoundsOf(const platform::model::MeshData& mesh) {
  Bounds b;
  for (const auto& v : mesh.vertices)
    for (int k = 0; k < 3; ++k) b.low[k] = std::min(b.low[k], v.position[k]), b.high[k] = std::max(b.high[k], v.position[k]);
  return b;
}

size_t Triangles(const platform::model::MeshData& mesh) {
  size_t count = 0;
  for (const auto& subset : mesh.subsets) count += subset.size() / 3;
  return count;
}

std::string Text(const std::string& file) {
  std::ifstream in(models_test::GAME_FOLDER / "data" / file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ModelFiles, EveryModelParsesWithInlineMaterialsAndPicturesThatExist) {
  for (const char* file : MODEL_FILES) {
    SCOPED_TRACE(file);
    std::string text = Text(file);
    EXPECT_EQ(text.rfind("xof 0303txt 0032", 0), 0u);
    auto mesh = Model(file);
    ASSERT_TRUE(mesh.has_value());
    ASSERT_FALSE(mesh->materials.empty());
    // Each material is written out in its mesh's list, none by reference.
    size_t inline_materials = 0;
    for (size_t at = text.find("Material {"); at != std::string::npos; at = text.find("Material {", at + 1))
      ++inline_materials;
    EXPECT_EQ(inline_materials, mesh->materials.size());
    for (size_t i = 0; i < mesh->materials.size(); ++i) {
      EXPECT_FALSE(mesh->subsets[i].empty());
      const std::string& texture = mesh->materials[i].textureFile;
      if (texture.empty()) continue;
      EXPECT_EQ(texture.rfind("data\\", 0), 0u) << texture;
      EXPECT_FALSE(models_test::Picture(texture).isNull()) << texture;
    }
    for (const auto& v : mesh->vertices) {
      float n = v.normal[0] * v.normal[0] + v.normal[1] * v.normal[1] + v.normal[2] * v.normal[2];
      EXPECT_NEAR(n, 1.0f, 1e-3f);
      if (!mesh->materials[0].textureFile.empty() && std::string(file) != "world.x") {
        EXPECT_GE(v.uv[0], 0.0f);
        EXPECT_LE(v.uv[0], 1.0f);
        EXPECT_GE(v.uv[1], 0.0f);
        EXPECT_LE(v.uv[1], 1.0f);
      }
    }
  }
}

TEST(ModelFiles, PolygonBudgetsAndSizes) {
  // Triangles at most, and the largest extent across x and z.
  struct Limit {
    size_t triangles;
    float halfX, halfZ;
  };
  const std::map<std::string, Limit> limits = {
      {"map.x", {2, 170, 170}},         {"hani.x", {2, 10, 10}},          {"cursor.x", {100, 11, 11}},
      {"J_Landship.x", {600, 10, 10}},  {"A_Landship.x", {600, 10, 10}},  {"J_Carrier.x", {600, 10, 10}},
      {"A_Carrier.x", {600, 10, 10}},   {"J_BattleShip.x", {600, 10, 10}}, {"A_Battleship.x", {600, 10, 10}},
      {"J_Base.x", {300, 10, 10}},      {"A_Base.x", {300, 10, 10}},      {"ZERO.x", {200, 4.5f, 4}},
      {"F4F.x", {200, 4.5f, 4}},        {"TYPE99.x", {200, 5, 4.5f}},     {"SBD.x", {200, 5, 4.5f}},
      {"TYPE97.x", {200, 5.5f, 4.5f}},  {"TBF.x", {200, 5.5f, 4.5f}},     {"TYPE1.x", {300, 7.5f, 5.5f}},
      {"b17.x", {300, 8.5f, 6}},        {"moveend.x", {20, 4, 0.1f}}};
  for (const auto& [file, limit] : limits) {
    SCOPED_TRACE(file);
    auto mesh = Model(file);
    ASSERT_TRUE(mesh.has_value());
    EXPECT_LE(Triangles(*mesh), limit.triangles);
    Bounds b = BoundsOf(*mesh);
    EXPECT_LE(std::max(-b.low[0], b.high[0]), limit.halfX);
    EXPECT_LE(std::max(-b.low[2], b.high[2]), limit.halfZ);
  }
  for (const char* file : {"map2.x", "map3.x", "map4.x", "map5.x", "piece.x"}) {
    auto mesh = Model(file);
    ASSERT_TRUE(mesh.has_value());
    EXPECT_EQ(Triangles(*mesh), 2u) << file;
  }
}

TEST(ModelFiles, ShipsFloatOnTheSeaAndAircraftTypesHaveTheirSizes) {
  // The game floats ships 1 above the sea (and bobs them by 0.8): their
  // hulls reach below y = -1.8 and nothing sinks below the keel.
  for (const char* file : {"J_Landship.x", "A_Landship.x", "J_Carrier.x", "A_Carrier.x", "J_BattleShip.x",
                           "A_Battleship.x", "J_Base.x", "A_Base.x"}) {
    auto mesh = Model(file);
    ASSERT_TRUE(mesh.has_value());
    Bounds b = BoundsOf(*mesh);
    EXPECT_LT(b.low[1], -1.8f) << file;
    EXPECT_GT(b.low[1], -3.0f) << file;
    EXPECT_GT(b.high[1], 1.0f) << file;
  }
  // The range marker, which the game puts 5 above the sea, lies just over
  // it: under the hull of a ship on its cell even at the bottom of its bob.
  auto marker = Model("hani.x");
  ASSERT_TRUE(marker.has_value());
  Bounds tile = BoundsOf(*marker);
  EXPECT_GT(5 + tile.low[1], 0.0f);
  EXPECT_LT(5 + tile.high[1], 0.5f);
  // Fighters are the smallest, the four-engined bomber the largest.
  auto span = [](const char* file) {
    Bounds b = BoundsOf(*Model(file));
    return b.high[0] - b.low[0];
  };
  EXPECT_LT(span("ZERO.x"), span("TYPE99.x"));
  EXPECT_LT(span("F4F.x"), span("SBD.x"));
  EXPECT_LT(span("TYPE97.x"), span("TYPE1.x"));
  EXPECT_LT(span("TYPE1.x"), span("b17.x"));
}

TEST(ModelFiles, TheWholeSetStaysSmall) {
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(models_test::MODELS_FOLDER))
    if (entry.is_regular_file()) bytes += entry.file_size();
  EXPECT_LT(bytes, 4u << 20);
}

}  // namespace
