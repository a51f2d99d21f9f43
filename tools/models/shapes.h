#pragma once
// The solids the models are made of, each with a texture rectangle for its
// top (spread over the top face, s along x and t along z, so t = 0 is the
// -z end: the bow) and one for its sides. Bottoms are left out: nothing is
// ever seen from below the sea.
#include <vector>

#include "mesh_builder.h"

namespace models {

struct Skin {
  int material = 0;
  UvRect top;
  UvRect side;
};

struct PlanPoint {
  float x, z;
};

// A convex plan (corners in order) raised from y0 to y1.
void Prism(MeshBuilder& mesh, const Skin& skin, const std::vector<PlanPoint>& plan, float y0, float y1);
// An axis-aligned box from (x0, y0, z0) to (x1, y1, z1), bottom left out.
void Box(MeshBuilder& mesh, const Skin& skin, Vec3 low, Vec3 high);
// A regular n-sided prism of the given radius about (x, z).
void Cylinder(MeshBuilder& mesh, const Skin& skin, float x, float z, float radius, float y0, float y1, int sides);
// A tube along z from z0 to z1 whose cross-section, a rectangle of half
// width w and from y = yLow to yHigh, narrows to the given factor at z0;
// both ends closed. Used for fuselages, barrels and nacelles.
void Loft(MeshBuilder& mesh, const Skin& skin, float x, float halfWidth, float yLow, float yHigh, float z0, float z1,
          float narrowing);
// A gun barrel: the top of such a loft alone, from the muzzle to the breech
// (which lies inside its turret). A barrel is less than a pixel across from
// every camera, so its top draws it as well as its sides did, and its sides
// and muzzle, some thin slivers for the renderer to set up, were most of a
// ship group's triangles.
void Barrel(MeshBuilder& mesh, const Skin& skin, float x, float halfWidth, float yLow, float yHigh, float muzzle,
            float breech, float narrowing);
// A flat regular polygon in the plane z = 0 (a sign facing +z), its
// texture spread with s growing towards -x and t growing downwards, so that
// it reads right from in front of it.
void Disc(MeshBuilder& mesh, int material, const UvRect& rect, float radius, int sides);

// A ship's hull plan: a pointed bow at -z, a rounded stern at +z.
std::vector<PlanPoint> HullPlan(float x, float z, float length, float beam);

}  // namespace models
