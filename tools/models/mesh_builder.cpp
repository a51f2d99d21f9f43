/*
 * Builds a mesh by appending: a polygon gets fresh vertices that share one face normal, and its
 * triangles index those vertices and carry a material number from AddMaterial. AddMappedPolygon
 * works out texture coordinates from the corners' positions and hands over to AddPolygon, which
 * settles the winding. Scale changes what is stored so far, so polygons added after it keep their
 * own size.
 */
#include "mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace models {

namespace {

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Normalised(Vec3 v) {
  float length = std::sqrt(Dot(v, v));
  // Corners on one line give a zero cross product; the upward normal then avoids dividing by zero.
  return length > 0 ? v * (1.0f / length) : Vec3{0, 1, 0};
}

}  // namespace

int MeshBuilder::AddMaterial(const XMaterial& material) {
  materials_.push_back(material);
  return static_cast<int>(materials_.size()) - 1;
}

void MeshBuilder::AddPolygon(int material, std::vector<Vec3> corners, std::vector<Uv> uvs, Vec3 outward) {
  // With left-handed coordinates, corners running clockwise as seen from the
  // front give (b - a) x (c - a) pointing towards the viewer.
  Vec3 normal = Normalised(Cross(corners[1] - corners[0], corners[2] - corners[0]));
  if (Dot(normal, outward) < 0) {
    // Both lists turn together, so that each corner keeps its own texture point.
    std::reverse(corners.begin(), corners.end());
    std::reverse(uvs.begin(), uvs.end());
    normal = normal * -1.0f;
  }
  unsigned first = static_cast<unsigned>(vertices_.size());
  for (size_t i = 0; i < corners.size(); ++i) vertices_.push_back({corners[i], normal, uvs[i]});
  // A fan from the first corner, right only for convex shapes: four corners give (0, 1, 2) and (0,
  // 2, 3).
  for (unsigned i = 1; i + 1 < corners.size(); ++i) triangles_.push_back({{first, first + i, first + i + 1}, material});
}

// No factor may be zero, since the normals are divided by them.
void MeshBuilder::Scale(Vec3 f) {
  for (MeshVertex& v : vertices_) {
    v.position = {v.position.x * f.x, v.position.y * f.y, v.position.z * f.z};
    // Normals take the inverse stretch.
    v.normal = Normalised({v.normal.x / f.x, v.normal.y / f.y, v.normal.z / f.z});
  }
}

void MeshBuilder::AddMappedPolygon(int material, const std::vector<Vec3>& corners, Vec3 outward, const UvRect& rect,
                                   Plane plane, bool flipS, bool flipT) {
  auto coords = [plane](Vec3 p) -> std::pair<float, float> {
    switch (plane) {
      case Plane::XZ: return {p.x, p.z};
      case Plane::XY: return {p.x, -p.y};
      case Plane::ZY: return {p.z, -p.y};
    }
    return {0, 0};
  };
  float minS = 1e30f, maxS = -1e30f, minT = 1e30f, maxT = -1e30f;
  for (Vec3 p : corners) {
    auto [s, t] = coords(p);
    minS = std::min(minS, s), maxS = std::max(maxS, s), minT = std::min(minT, t), maxT = std::max(maxT, t);
  }
  std::vector<Uv> uvs;
  for (Vec3 p : corners) {
    auto [s, t] = coords(p);
    // In a polygon spanning x = -2 to 2, a corner at x = 1 gets 0.75; a span of zero takes the
    // middle of the rectangle.
    float fs = maxS > minS ? (s - minS) / (maxS - minS) : 0.5f;
    float ft = maxT > minT ? (t - minT) / (maxT - minT) : 0.5f;
    uvs.push_back(rect.At(flipS ? 1 - fs : fs, flipT ? 1 - ft : ft));
  }
  AddPolygon(material, corners, uvs, outward);
}

}  // namespace models
