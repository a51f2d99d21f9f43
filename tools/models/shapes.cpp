/*
 * Turns plans and cross-sections into polygons on a MeshBuilder. Box and Cylinder only make a plan
 * and pass it to Prism, which adds the top and a wall per edge; Loft and Barrel share LoftSection
 * and LoftTop, so a barrel's top matches a loft's. Plan corners may run in either direction,
 * because the faces are passed on with an outward direction and AddPolygon orders their corners by
 * it.
 */
#include "shapes.h"

#include <cmath>
#include <numbers>

namespace models {

void Prism(MeshBuilder& mesh, const Skin& skin, const std::vector<PlanPoint>& plan, float y0, float y1) {
  std::vector<Vec3> top;
  float cx = 0, cz = 0;
  for (PlanPoint p : plan) {
    top.push_back({p.x, y1, p.z});
    cx += p.x / plan.size(), cz += p.z / plan.size();
  }
  mesh.AddMappedPolygon(skin.material, top, {0, 1, 0}, skin.top, MeshBuilder::Plane::XZ);
  for (size_t i = 0; i < plan.size(); ++i) {
    PlanPoint a = plan[i], b = plan[(i + 1) % plan.size()];
    // From the mean of the corners to the middle of the wall. AddPolygon uses only which side this
    // points to, so it need not be square to the wall, but a plan that bends inwards could turn a
    // wall round.
    Vec3 outward{(a.x + b.x) / 2 - cx, 0, (a.z + b.z) / 2 - cz};
    std::vector<Vec3> side{{a.x, y1, a.z}, {b.x, y1, b.z}, {b.x, y0, b.z}, {a.x, y0, a.z}};
    mesh.AddPolygon(skin.material, side,
                    {skin.side.At(0, 0), skin.side.At(1, 0), skin.side.At(1, 1), skin.side.At(0, 1)}, outward);
  }
}

void Box(MeshBuilder& mesh, const Skin& skin, Vec3 low, Vec3 high) {
  Prism(mesh, skin, {{low.x, low.z}, {high.x, low.z}, {high.x, high.z}, {low.x, high.z}}, low.y, high.y);
}

void Cylinder(MeshBuilder& mesh, const Skin& skin, float x, float z, float radius, float y0, float y1, int sides) {
  std::vector<PlanPoint> plan;
  for (int i = 0; i < sides; ++i) {
    // The half step puts a flat side, not a corner, towards +x. With six sides the corners fall at
    // 30, 90, 150 degrees and so on, so one points along +z and one along -z.
    double a = 2 * std::numbers::pi * (i + 0.5) / sides;
    plan.push_back({x + radius * static_cast<float>(std::cos(a)), z + radius * static_cast<float>(std::sin(a))});
  }
  Prism(mesh, skin, plan, y0, y1);
}

namespace {

// The corners of a loft's cross-section at z, shrunk by k about its middle:
// top left, top right, bottom right, bottom left.
std::vector<Vec3> LoftSection(float x, float halfWidth, float yLow, float yHigh, float z, float k) {
  // The height shrinks about its middle: yLow 0, yHigh 1 and k 0.8 give 0.1 to 0.9.
  float mid = (yLow + yHigh) / 2, w = halfWidth * k, lo = mid + (yLow - mid) * k, hi = mid + (yHigh - mid) * k;
  return {{x - w, hi, z}, {x + w, hi, z}, {x + w, lo, z}, {x - w, lo, z}};
}

void LoftTop(MeshBuilder& mesh, const Skin& skin, const std::vector<Vec3>& front, const std::vector<Vec3>& back) {
  mesh.AddMappedPolygon(skin.material, {front[0], front[1], back[1], back[0]}, {0, 1, 0}, skin.top,
                        MeshBuilder::Plane::XZ);
}

}  // namespace

void Loft(MeshBuilder& mesh, const Skin& skin, float x, float halfWidth, float yLow, float yHigh, float z0, float z1,
          float narrowing) {
  std::vector<Vec3> front = LoftSection(x, halfWidth, yLow, yHigh, z0, narrowing),
                    back = LoftSection(x, halfWidth, yLow, yHigh, z1, 1);
  LoftTop(mesh, skin, front, back);
  const UvRect& s = skin.side;
  const std::vector<Uv> uvs{s.At(0, 0), s.At(1, 0), s.At(1, 1), s.At(0, 1)};
  // a and b are neighbouring corners in LoftSection's order: 1 and 2 bound the +x side, 3 and 0
  // the -x side, 2 and 3 the underside.
  auto side = [&](int a, int b, Vec3 outward) {
    mesh.AddPolygon(skin.material, {front[a], front[b], back[b], back[a]}, uvs, outward);
  };
  side(1, 2, {1, 0, 0});
  side(3, 0, {-1, 0, 0});
  side(2, 3, {0, -1, 0});
  // z0 may lie on either side of z1, so the order of the two decides which way each end faces.
  mesh.AddPolygon(skin.material, front, uvs, {0, 0, z0 < z1 ? -1.0f : 1.0f});
  mesh.AddPolygon(skin.material, back, uvs, {0, 0, z0 < z1 ? 1.0f : -1.0f});
}

void Barrel(MeshBuilder& mesh, const Skin& skin, float x, float halfWidth, float yLow, float yHigh, float muzzle,
            float breech, float narrowing) {
  // The muzzle may have the smaller or the greater z; the texture is spread by z, so its t = 0
  // edge falls on whichever end is nearer -z.
  LoftTop(mesh, skin, LoftSection(x, halfWidth, yLow, yHigh, muzzle, narrowing),
          LoftSection(x, halfWidth, yLow, yHigh, breech, 1));
}

void Disc(MeshBuilder& mesh, int material, const UvRect& rect, float radius, int sides) {
  std::vector<Vec3> corners;
  for (int i = 0; i < sides; ++i) {
    double a = 2 * std::numbers::pi * (i + 0.5) / sides;
    corners.push_back({radius * static_cast<float>(std::cos(a)), radius * static_cast<float>(std::sin(a)), 0});
  }
  // Seen from +z the right-hand side is -x.
  mesh.AddMappedPolygon(material, corners, {0, 0, 1}, rect, MeshBuilder::Plane::XY, true);
}

std::vector<PlanPoint> HullPlan(float x, float z, float length, float beam) {
  // A length of 11.5 and a beam of 2.2 give h = 5.75 and w = 1.1: the full width runs from z -
  // 1.15 to z + 3.45, and the stern edge is 1.54 wide.
  float h = length / 2, w = beam / 2;
  return {{x, z - h},
          {x + w * 0.75f, z - h * 0.6f},
          {x + w, z - h * 0.2f},
          {x + w, z + h * 0.6f},
          {x + w * 0.7f, z + h},
          {x - w * 0.7f, z + h},
          {x - w, z + h * 0.6f},
          {x - w, z - h * 0.2f},
          {x - w * 0.75f, z - h * 0.6f}};
}

}  // namespace models
