#pragma once
// One model file as loaded: left-handed positions and normals, texture
// coordinates with v growing downwards, and one subset of triangles per
// material, subset i drawn with material i.
#include <cstdint>
#include <string>
#include <vector>

namespace platform::model {

struct ColourValue {
  float r = 0, g = 0, b = 0, a = 0;
};

struct MeshVertex {
  float position[3] = {0, 0, 0};
  float normal[3] = {0, 0, 0};
  float uv[2] = {0, 0};
};

struct MeshMaterial {
  ColourValue diffuse;   // the file's face colour, alpha included
  ColourValue specular;
  ColourValue emissive;
  float power = 0;
  std::string textureFile;  // as stored in the file; empty when none
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::vector<uint32_t>> subsets;  // triangle indices into vertices, per material
  std::vector<MeshMaterial> materials;         // same count as subsets
};

}  // namespace platform::model
