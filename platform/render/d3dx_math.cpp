/*
 * Builds and combines 4x4 transforms and does the vector arithmetic they need. Vectors are rows
 * multiplied from the left, so the rows of a matrix are the images of the axes, the translation
 * sits in row 3, and in a product the left factor acts first. The builders start from a default
 * Matrix, which is the identity, and write only the elements that differ. The functions keep no
 * state between calls.
 */
#include "platform/render/d3dx_math.h"

#include <cmath>
#include <utility>

namespace platform::render {

Matrix MatrixIdentity() { return Matrix{}; }

// The result is built apart from the inputs, so a caller may assign it to either of them.
Matrix MatrixMultiply(const Matrix& a, const Matrix& b) {
  Matrix out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      out.m[r][c] = a.m[r][0] * b.m[0][c] + a.m[r][1] * b.m[1][c] + a.m[r][2] * b.m[2][c] + a.m[r][3] * b.m[3][c];
  return out;
}

Matrix MatrixTranslation(float x, float y, float z) {
  Matrix out;
  out.m[3][0] = x;
  out.m[3][1] = y;
  out.m[3][2] = z;
  return out;
}

Matrix MatrixScaling(float x, float y, float z) {
  Matrix out;
  out.m[0][0] = x;
  out.m[1][1] = y;
  out.m[2][2] = z;
  return out;
}

// A positive angle turns y towards z: at 90 degrees (0, 1, 0) becomes row 1, which is (0, 0, 1).
Matrix MatrixRotationX(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Matrix out;
  out.m[1][1] = c;
  out.m[1][2] = s;
  out.m[2][1] = -s;
  out.m[2][2] = c;
  return out;
}

// A positive angle turns z towards x, hence the minus sign in the first row and not in the third.
Matrix MatrixRotationY(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Matrix out;
  out.m[0][0] = c;
  out.m[0][2] = -s;
  out.m[2][0] = s;
  out.m[2][2] = c;
  return out;
}

Matrix MatrixRotationZ(float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  Matrix out;
  out.m[0][0] = c;
  out.m[0][1] = s;
  out.m[1][0] = -s;
  out.m[1][1] = c;
  return out;
}

Matrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll) {
  return MatrixMultiply(MatrixMultiply(MatrixRotationZ(roll), MatrixRotationX(pitch)), MatrixRotationY(yaw));
}

// Rodrigues' formula, transposed for row vectors; the axis must not be zero. With the axis (0, 0,
// 1) it gives the same matrix as MatrixRotationZ.
Matrix MatrixRotationAxis(const Vec3& axis, float angle) {
  const Vec3 v = Vec3Normalize(axis);
  const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
  Matrix out;
  out.m[0][0] = t * v.x * v.x + c;
  out.m[1][0] = t * v.x * v.y - s * v.z;
  out.m[2][0] = t * v.x * v.z + s * v.y;
  out.m[0][1] = t * v.y * v.x + s * v.z;
  out.m[1][1] = t * v.y * v.y + c;
  out.m[2][1] = t * v.y * v.z - s * v.x;
  out.m[0][2] = t * v.z * v.x - s * v.y;
  out.m[1][2] = t * v.z * v.y + s * v.x;
  out.m[2][2] = t * v.z * v.z + c;
  return out;
}

Matrix MatrixLookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up) {
  const Vec3 zAxis = Vec3Normalize(at - eye);
  // up need not be perpendicular to the view, but must not be parallel to it, or the cross product
  // vanishes.
  const Vec3 xAxis = Vec3Normalize(Vec3Cross(up, zAxis));
  // Already of unit length, since both factors are perpendicular unit vectors.
  const Vec3 yAxis = Vec3Cross(zAxis, xAxis);
  Matrix out;
  out.m[0][0] = xAxis.x;
  out.m[1][0] = xAxis.y;
  out.m[2][0] = xAxis.z;
  // The bottom row brings the eye to the origin. An eye at (0, 0, -5) looking at the origin gets 5
  // in m[3][2], so the target lies at depth 5.
  out.m[3][0] = -Vec3Dot(xAxis, eye);
  out.m[0][1] = yAxis.x;
  out.m[1][1] = yAxis.y;
  out.m[2][1] = yAxis.z;
  out.m[3][1] = -Vec3Dot(yAxis, eye);
  out.m[0][2] = zAxis.x;
  out.m[1][2] = zAxis.y;
  out.m[2][2] = zAxis.z;
  out.m[3][2] = -Vec3Dot(zAxis, eye);
  return out;
}

// The angle is the full vertical one, in radians. aspect must not be zero and zNear must differ
// from zFar, as both are divided by.
Matrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
  const float yScale = 1.0f / std::tan(fovY / 2.0f);
  Matrix out;
  out.m[0][0] = yScale / aspect;
  out.m[1][1] = yScale;
  out.m[2][2] = zFar / (zFar - zNear);
  // Copies the view depth into w, so that the later division by w makes distant things smaller.
  out.m[2][3] = 1.0f;
  // With planes at 1 and 101 the terms are 1.01 and -1.01: depth 1 gives 0, and depth 101 gives
  // 101 / 101 = 1.
  out.m[3][2] = -zNear * zFar / (zFar - zNear);
  // Clears the 1 of the identity, which would otherwise be added to w.
  out.m[3][3] = 0.0f;
  return out;
}

bool MatrixInverse(const Matrix& m, Matrix& inverse) {
  // Gauss-Jordan elimination with partial pivoting, in double precision.
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // The left half takes m and the right half the identity; the steps that turn the left into
      // the identity turn the right into the inverse. As m is copied first, inverse may be the
      // same object.
      a[r][c] = m.m[r][c];
      a[r][c + 4] = r == c ? 1.0 : 0.0;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // The largest element left in the column becomes the pivot, which avoids a zero divisor where
    // a row swap can and keeps rounding errors small.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // Only an exact zero counts as singular; a nearly singular matrix is still inverted.
    if (a[pivot][col] == 0.0) {
      inverse = Matrix{};
      return false;
    }
    for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
    const double scale = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= scale;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      // Saved first, because the loop below overwrites a[r][col] with zero.
      const double k = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= k * a[col][c];
    }
  }
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) inverse.m[r][c] = static_cast<float>(a[r][c + 4]);
  return true;
}

Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(const Vec3& v, float k) { return {v.x * k, v.y * k, v.z * k}; }

float Vec3Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Vec3Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vec3Length(const Vec3& v) { return std::sqrt(Vec3Dot(v, v)); }

Vec3 Vec3Normalize(const Vec3& v) {
  const float length = Vec3Length(v);
  if (length == 0.0f) return {};
  return {v.x / length, v.y / length, v.z / length};
}

Vec3 Vec3TransformCoord(const Vec3& v, const Matrix& m) {
  // w is 1 for rotations, scalings and translations and their products, and the view depth for a
  // perspective matrix. It must not be zero, as with a point in the eye's plane.
  const float w = v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3] + m.m[3][3];
  return {(v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0]) / w,
          (v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1]) / w,
          (v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2]) / w};
}

}  // namespace platform::render
