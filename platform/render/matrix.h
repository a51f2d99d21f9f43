#pragma once
// The scene's vector and matrix values, laid out as the original device's:
// row vectors (v × World × View × Proj), m[row][column], single precision.
#include <cstdint>

namespace platform::render {

struct Vec3 {
  float x = 0, y = 0, z = 0;
};

struct Matrix {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};
static_assert(sizeof(Vec3) == 12 && sizeof(Matrix) == 64);

}  // namespace platform::render
