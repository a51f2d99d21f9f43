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
    double a = 2 * std::numbers::pi * (i + 0.5) / sides;
    plan.push_back({x + radius * static_cast<float>(std::cos(a)), z + radius * static_cast<float>(std::sin(a))});
  }
  Prism(mesh, skin, plan, y0, y1);
}

namespace {

// The loft's faces; `whole` false leaves out its underside and its z1 end.
void LoftFaces(MeshBuilder& mesh, const Skin& skin, float x, float halfWidth, float yLow, float yHigh, float z0,
               float z1, float narrowing, bool whole) {
  float mid = (yLow + yHigh) / 2;
  auto section = [&](float z, float k) {
    float w = halfWidth * k, lo = mid + (yLow - mid) * k, hi = mid + (yHigh - mid) * k;
    return std::vector<Vec3>{{x - w, hi, z}, {x + w, hi, z}, {x + w, lo, z}, {x - w, lo, z}};
  };
  std::vector<Vec3> front = section(z0, narrowing), back = section(z1, 1);
  mesh.AddMappedPolygon(skin.material, {front[0], front[1], back[1], back[0]}, {0, 1, 0}, skin.top,
                        MeshBuilder::Plane::XZ);
  const UvRect& s = skin.side;
  auto side = [&](int a, int b, Vec3 outward) {
    mesh.AddPolygon(skin.material, {front[a], front[b], back[b], back[a]}, {s.At(0, 0), s.At(1, 0), s.At(1, 1), s.At(0, 1)},
                    outward);
  };
  side(1, 2, {1, 0, 0});
  side(3, 0, {-1, 0, 0});
  if (whole) side(2, 3, {0, -1, 0});
  mesh.AddPolygon(skin.material, front, {s.At(0, 0), s.At(1, 0), s.At(1, 1), s.At(0, 1)}, {0, 0, z0 < z1 ? -1.0f : 1.0f});
  if (whole)
    mesh.AddPolygon(skin.material, back, {s.At(0, 0), s.At(1, 0), s.At(1, 1), s.At(0, 1)},
                    {0, 0, z0 < z1 ? 1.0f : -1.0f});
}

}  // namespace

void Loft(MeshBuilder& mesh, const Skin& skin, float x, float halfWidth, float yLow, float yHigh, float z0, float z1,
          float narrowing) {
  LoftFaces(mesh, skin, x, halfWidth, yLow, yHigh, z0, z1, narrowing, true);
}

void Barrel(MeshBuilder& mesh, const Skin& skin, float x, float halfWidth, float yLow, float yHigh, float muzzle,
            float breech, float narrowing) {
  LoftFaces(mesh, skin, x, halfWidth, yLow, yHigh, muzzle, breech, narrowing, false);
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
