#pragma once
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/core/Vector4.hpp"

namespace Engyn {

// 4x4 matrix acting on column vectors; m[row][col].
struct Matrix4x4 {
  float m[4][4] = {};

  static constexpr Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0][0] = r.m[1][1] = r.m[2][2] = r.m[3][3] = 1.f;
    return r;
  }
  static Matrix4x4 Translate(const Vector3& t) {
    Matrix4x4 r = identity();
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
  }
  static Matrix4x4 Rotate(const Quaternion& q) {
    Matrix4x4 r = identity();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0][0] = 1.f - 2.f * (yy + zz), r.m[0][1] = 2.f * (xy - wz), r.m[0][2] = 2.f * (xz + wy);
    r.m[1][0] = 2.f * (xy + wz), r.m[1][1] = 1.f - 2.f * (xx + zz), r.m[1][2] = 2.f * (yz - wx);
    r.m[2][0] = 2.f * (xz - wy), r.m[2][1] = 2.f * (yz + wx), r.m[2][2] = 1.f - 2.f * (xx + yy);
    return r;
  }
  static Matrix4x4 Scale(const Vector3& s) {
    Matrix4x4 r;
    r.m[0][0] = s.x, r.m[1][1] = s.y, r.m[2][2] = s.z, r.m[3][3] = 1.f;
    return r;
  }
  // Translation * rotation * scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
      r.m[row][0] *= s.x;
      r.m[row][1] *= s.y;
      r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x, r.m[1][3] = t.y, r.m[2][3] = t.z;
    return r;
  }

  // this * TRS(t, q, s) for an affine matrix (bottom row 0 0 0 1), as hierarchy walks chain
  // them: the products with the bottom rows' zeros are skipped, and an unrotated step is a
  // scale of the columns. Equal to the full product for finite values (up to signs of zero).
  Matrix4x4 ThenTRS(const Vector3& t, const Quaternion& q, const Vector3& s) const {
    Matrix4x4 r;
    if (q.x == 0.f && q.y == 0.f && q.z == 0.f && q.w == 1.f) {
      for (int i = 0; i < 3; ++i) {
        r.m[i][0] = m[i][0] * s.x;
        r.m[i][1] = m[i][1] * s.y;
        r.m[i][2] = m[i][2] * s.z;
      }
    } else {
      const Matrix4x4 b = TRS(t, q, s);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j];
    }
    for (int i = 0; i < 3; ++i) r.m[i][3] = m[i][0] * t.x + m[i][1] * t.y + m[i][2] * t.z + m[i][3];
    r.m[3][3] = 1.f;
    return r;
  }

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j)
        r.m[i][j] =
            a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    return r;
  }
  friend Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 r;
    for (int i = 0; i < 4; ++i) r[i] = a.m[i][0] * v.x + a.m[i][1] * v.y + a.m[i][2] * v.z + a.m[i][3] * v.w;
    return r;
  }

  // Affine transform of a point (the bottom row is taken as 0 0 0 1).
  Vector3 MultiplyPoint3x4(const Vector3& p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
  }
  // Projective transform of a point.
  Vector3 MultiplyPoint(const Vector3& p) const {
    Vector3 r = MultiplyPoint3x4(p);
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    return w != 0.f ? r / w : r;
  }
  Vector3 MultiplyVector(const Vector3& v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }

  float Determinant() const {
    float c0 = Cofactor(0, 0), c1 = Cofactor(0, 1), c2 = Cofactor(0, 2), c3 = Cofactor(0, 3);
    return m[0][0] * c0 + m[0][1] * c1 + m[0][2] * c2 + m[0][3] * c3;
  }
  // A singular matrix gives the zero matrix.
  Matrix4x4 Inverse() const {
    Matrix4x4 r;
    float det = Determinant();
    if (det == 0.f) return r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) r.m[j][i] = Cofactor(i, j) / det;
    return r;
  }

 private:
  float Cofactor(int row, int col) const {
    float s[3][3];
    for (int i = 0, si = 0; i < 4; ++i) {
      if (i == row) continue;
      for (int j = 0, sj = 0; j < 4; ++j) {
        if (j == col) continue;
        s[si][sj++] = m[i][j];
      }
      ++si;
    }
    float minor = s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
                  s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
                  s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
    return ((row + col) % 2 == 0) ? minor : -minor;
  }
};

}  // namespace Engyn
