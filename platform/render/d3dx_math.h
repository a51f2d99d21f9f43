#pragma once
// The matrix and vector helpers of the original device's utility library, on
// our Vec3 and Matrix: row vectors (v × M), left-handed, single precision,
// each built as the original built it so that the scene's figures match.
#include "platform/render/matrix.h"

namespace platform::render {

Matrix MatrixIdentity();
// a × b: the transform of a, then of b.
Matrix MatrixMultiply(const Matrix& a, const Matrix& b);
Matrix MatrixTranslation(float x, float y, float z);
Matrix MatrixScaling(float x, float y, float z);
Matrix MatrixRotationX(float angle);
Matrix MatrixRotationY(float angle);
Matrix MatrixRotationZ(float angle);
// Roll about z, then pitch about x, then yaw about y.
Matrix MatrixRotationYawPitchRoll(float yaw, float pitch, float roll);
// A turn by angle about the axis through the origin (the axis is normalised first).
Matrix MatrixRotationAxis(const Vec3& axis, float angle);
// The left-handed view matrix of an eye looking at a target.
Matrix MatrixLookAtLH(const Vec3& eye, const Vec3& at, const Vec3& up);
// The left-handed perspective projection; depth maps to 0..1.
Matrix MatrixPerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);
// The inverse of a matrix; false (and the identity) when it has none.
bool MatrixInverse(const Matrix& m, Matrix& inverse);

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(const Vec3& v, float k);
float Vec3Dot(const Vec3& a, const Vec3& b);
Vec3 Vec3Cross(const Vec3& a, const Vec3& b);
float Vec3Length(const Vec3& v);
// v / |v|; the zero vector stays zero.
Vec3 Vec3Normalize(const Vec3& v);
// (v, 1) × m, divided by its w.
Vec3 Vec3TransformCoord(const Vec3& v, const Matrix& m);

}  // namespace platform::render
