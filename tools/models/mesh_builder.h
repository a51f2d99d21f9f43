#pragma once
// A model under construction: flat-shaded polygons, each with its own
// vertices, face normal and texture coordinates, in one of a few materials.
// Left-handed coordinates as the game draws them: y up, a ship's bow towards
// -z at yaw 0.
#include <array>
#include <string>
#include <vector>

namespace models {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }

struct Uv {
  float u = 0, v = 0;
};

// Where a face's texture comes from: the rectangle (u0, v0)-(u1, v1) of the
// material's texture, v growing downwards.
struct UvRect {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  Uv At(float s, float t) const { return {u0 + (u1 - u0) * s, v0 + (v1 - v0) * t}; }
};

struct Colour {
  float r = 1, g = 1, b = 1, a = 1;
};

struct XMaterial {
  Colour diffuse;
  float power = 0;
  Colour specular{0, 0, 0, 1};
  Colour emissive{0, 0, 0, 1};
  std::string texture;  // as the game looks it up, e.g. "data\\Units.png"; empty for none
};

// A white material with the given texture, lit from within by glow: the
// game's one light travels level, so a face looking up (all the camera sees
// from above) gets only the ambient light and this glow.
inline XMaterial PictureMaterial(const std::string& textureFile, float glow) {
  return {{1, 1, 1, 1}, 0, {0, 0, 0, 1}, {glow, glow, glow, 1}, "data\\" + textureFile};
}

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Uv uv;
};

class MeshBuilder {
 public:
  // Adds a material and returns its number.
  int AddMaterial(const XMaterial& material);
  // Adds a convex polygon (corners in order, either way round) in the given
  // material, each corner with its own texture coordinates. Its normal is the
  // one of its plane that points along outward; the corners are stored
  // clockwise as seen from that side.
  void AddPolygon(int material, std::vector<Vec3> corners, std::vector<Uv> uvs, Vec3 outward);
  // A convex polygon whose texture coordinates follow its corners: the
  // corners' x and z (or x and y for an upright face) mapped into the
  // rectangle over the polygon's bounds.
  enum class Plane { XZ, XY, ZY };
  void AddMappedPolygon(int material, const std::vector<Vec3>& corners, Vec3 outward, const UvRect& rect,
                        Plane plane, bool flipS = false, bool flipT = false);

  // Stretches the whole model by the factors along x, y and z.
  void Scale(Vec3 factors);

  const std::vector<XMaterial>& Materials() const { return materials_; }
  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  // Triangles as vertex indices, each with its material.
  struct Triangle {
    std::array<unsigned, 3> index;
    int material;
  };
  const std::vector<Triangle>& Triangles() const { return triangles_; }

 private:
  std::vector<XMaterial> materials_;
  std::vector<MeshVertex> vertices_;
  std::vector<Triangle> triangles_;
};

}  // namespace models
