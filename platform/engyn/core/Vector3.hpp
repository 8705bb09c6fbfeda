/*
 * A three-component float vector for positions and directions, with products, interpolation,
 * stepping and angles. The compound operators change the object in place, and the binary ones
 * apply them to a copy of the left operand. SignedAngle builds on Angle for the size and on Cross
 * and Dot for the sign. Lengths near zero are handled before dividing in Normalized, Angle and
 * MoveTowards, while operator/ divides by whatever it is given.
 */
#pragma once
#include <cmath>

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/core/Vector2.hpp"

namespace Engyn {

// Left-handed, y up, z forward.
struct Vector3 {
  float x = 0.f, y = 0.f, z = 0.f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.f) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed where a Vector3 is wanted, with z 0. The way back is
  // explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.f) {}
  explicit constexpr operator Vector2() const { return {x, y}; }

  static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
  static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
  static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
  static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
  static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
  static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
  static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
  static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

  // No range check: anything but 0 and 1 gives z.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Zero for vectors too short to give a direction.
  Vector3 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vector3(x / m, y / m, z / m) : zero();
  }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    // Order matters, as swapping the arguments negates the result. right() with up() gives
    // forward(); parallel vectors give zero.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
  }
  static Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    Vector3 d(target.x - current.x, target.y - current.y, target.z - current.z);
    float m = d.Magnitude();
    // Returning `target` itself avoids overshoot and lets a repeated step end exactly there. The
    // zero test matters for a negative `maxDelta`, where the first test fails and the division
    // below would be by zero.
    if (m <= maxDelta || m == 0.f) return target;
    // From the origin to (10, 0, 0) with `maxDelta` 3 this is 0.3, giving (3, 0, 0). A negative
    // `maxDelta` steps away from the target.
    float s = maxDelta / m;
    return {current.x + d.x * s, current.y + d.y * s, current.z + d.z * s};
  }
  // Unsigned angle in degrees.
  static float Angle(const Vector3& from, const Vector3& to) {
    // One square root of the product stands for both lengths.
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the cosine of nearly parallel vectors just past 1, where acos gives NaN,
    // hence the clamp. right() and up() have dot product 0 and give 90.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.f, 1.f)) * Mathf::Rad2Deg;
  }
  // Angle(from, to) in -180..180: negative when the turn from `from` to `to` is clockwise
  // looking from the tip of `axis` (the right-hand rule gives the positive turn); 0 when either
  // is a zero vector.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // With axis up(), forward() to right() has cross product (0, 1, 0) and gives 90; the reverse
    // gives -90. A dot product of 0, as for opposite vectors, keeps the angle positive, so a half
    // turn is 180.
    return Dot(axis, Cross(from, to)) < 0.f ? -angle : angle;
  }

  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(const Vector3& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  friend Vector3 operator+(Vector3 a, const Vector3& b) { return a += b; }
  friend Vector3 operator-(Vector3 a, const Vector3& b) { return a -= b; }
  friend Vector3 operator*(Vector3 a, float s) { return a *= s; }
  friend Vector3 operator*(float s, Vector3 a) { return a *= s; }
  friend Vector3 operator/(Vector3 a, float s) { return a /= s; }
  // Near equality, as engine code compares positions: squared distance below 1e-10.
  friend bool operator==(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-10f; }
  // Follows the tolerance of ==, so points less than about 0.00001 apart do not count as
  // different.
  friend bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};

}  // namespace Engyn
