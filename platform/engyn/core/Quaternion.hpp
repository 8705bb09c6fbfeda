/*
 * Builds, combines, blends and applies rotations stored as four floats. Callers pass and receive
 * degrees; the trigonometry inside runs on half angles in radians. q and -q are the same rotation,
 * so Angle, equality and the blends drop or flip the sign of the dot product. The product does not
 * renormalise, so a long chain drifts from unit length until Normalized is called.
 */
#pragma once
#include <cmath>

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/core/Vector3.hpp"

namespace Engyn {

// Unit rotation. Euler angles are degrees applied z, then x, then y (yaw outermost).
struct Quaternion {
  float x = 0.f, y = 0.f, z = 0.f, w = 1.f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0.f, 0.f, 0.f, 1.f}; }

  static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    float hx = xDeg * Mathf::Deg2Rad * 0.5f, hy = yDeg * Mathf::Deg2Rad * 0.5f,
          hz = zDeg * Mathf::Deg2Rad * 0.5f;
    float cx = std::cos(hx), sx = std::sin(hx), cy = std::cos(hy), sy = std::sin(hy);
    float cz = std::cos(hz), sz = std::sin(hz);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
  }
  static Quaternion Euler(const Vector3& deg) { return Euler(deg.x, deg.y, deg.z); }

  // Each angle in [0, 360). At x = +-90 the y and z turns coincide; z reads 0 then.
  Vector3 EulerAngles() const {
    // This matrix entry is minus the sine of the x angle. Rounding can push it just past 1, where
    // asin gives NaN, hence the clamp.
    float m12 = 2.f * (y * z - w * x);
    float sx = Mathf::Clamp(-m12, -1.f, 1.f);
    float ax, ay, az;
    if (std::fabs(sx) < 0.9999995f) {
      ax = std::asin(sx);
      ay = std::atan2(2.f * (x * z + w * y), 1.f - 2.f * (x * x + y * y));
      az = std::atan2(2.f * (x * y + w * z), 1.f - 2.f * (x * x + z * z));
    } else {
      // Within about 0.06 degrees of x = +-90 the usual atan2 arguments both near zero, so the
      // whole remaining turn goes into y. Euler(90, 50, 20) reads back as about (90, 30, 0), the
      // same rotation.
      ax = sx > 0.f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
      ay = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z));
      az = 0.f;
    }
    return {Wrap360(ax * Mathf::Rad2Deg), Wrap360(ay * Mathf::Rad2Deg), Wrap360(az * Mathf::Rad2Deg)};
  }

  static Quaternion AngleAxis(float deg, const Vector3& axis) {
    Vector3 n = axis.Normalized();
    float h = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }

  // The rotation that turns forward (+z) to `forward` with its up as near `up` as can be;
  // identity for a zero direction.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up()) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.f) return identity();
    // The cross product is zero when `up` is parallel to f. Looking straight up then uses world
    // forward instead, giving r = (-1, 0, 0); the last fallback covers f along z.
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.f) r = Vector3::Cross(Vector3::forward(), f).Normalized();
    if (r.SqrMagnitude() == 0.f) r = Vector3::right();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times the component it takes from the root, chosen so the
    // divisor is not near zero. Facing (0, 0, -1) has trace -1 and takes the m11 branch: s = 4,
    // giving (0, 1, 0, 0).
    if (trace > 0.f) {
      float s = std::sqrt(trace + 1.f) * 2.f;
      q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
      float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
      q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
      float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
      q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
      float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
      q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q;
  }

  static Quaternion Inverse(const Quaternion& q) {
    float n = Dot(q, q);
    if (n <= 0.f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
  }
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b) {
    float d = Mathf::Min(std::fabs(Dot(a, b)), 1.f);
    // The dot product is the cosine of half the angle, hence the doubling. Angles under about 0.16
    // degrees read as 0.
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
  }
  Quaternion Normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    return m < 1e-20f ? identity() : Quaternion(x / m, y / m, z / m, w / m);
  }
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t) {
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.f) {  // take the short way round
      b = {-b.x, -b.y, -b.z, -b.w};
      cosTheta = -cosTheta;
    }
    // Here the rotations are within about 3.6 degrees and s nears 0, so the sine weights would
    // lose accuracy.
    if (cosTheta > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(cosTheta);
    float s = std::sin(theta);
    // theta is half the turn between the two: 90 degrees apart at t = 0.5 gives both weights
    // 0.3827 / 0.7071 = 0.541.
    float wa = std::sin((1.f - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb)
        .Normalized();
  }
  static Quaternion Lerp(const Quaternion& a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .Normalized();
  }

  // Composition: (a * b) applies b first, then a.
  friend Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(const Quaternion& q, const Vector3& v) {
    Vector3 u(q.x, q.y, q.z);
    // Equals q * v * inverse(q) for unit q, with fewer multiplications. A 90 degree turn about y
    // takes (0, 0, 1) to (1, 0, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  // Same rotation (q and -q included), within float noise.
  friend bool operator==(const Quaternion& a, const Quaternion& b) {
    return std::fabs(Dot(a, b)) > 1.f - 1e-6f;
  }
  friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

 private:
  static float Wrap360(float deg) {
    // fmod keeps the sign, so -90 becomes 270. A tiny negative plus 360 rounds to exactly 360,
    // which the last line turns into 0.
    float r = std::fmod(deg, 360.f);
    if (r < 0.f) r += 360.f;
    return r >= 360.f ? 0.f : r;
  }
};

}  // namespace Engyn
