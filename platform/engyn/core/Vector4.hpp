/*
 * A four-component float vector in which w is treated like the other three: it counts in lengths,
 * dot products, interpolation and equality. Binary operators work on a copy of the left operand
 * through the compound ones.
 */
#pragma once
#include <cmath>

#include "platform/engyn/core/Vector3.hpp"

namespace Engyn {

struct Vector4 {
  float x = 0.f, y = 0.f, z = 0.f, w = 0.f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // Implicit, with w 0 unless given, so a Vector3 mixed into Vector4 arithmetic adds nothing to w.
  constexpr Vector4(const Vector3& v, float w_ = 0.f) : x(v.x), y(v.y), z(v.z), w(w_) {}
  // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6).
  explicit constexpr operator Vector3() const { return {x, y, z}; }

  static constexpr Vector4 zero() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Vector4 one() { return {1.f, 1.f, 1.f, 1.f}; }

  // No range check: anything but 0, 1 and 2 gives w.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  static float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    // Limits `t` first, so the result stays between `a` and `b`.
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }

  Vector4 operator-() const { return {-x, -y, -z, -w}; }
  Vector4& operator+=(const Vector4& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  Vector4& operator-=(const Vector4& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  Vector4& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  friend Vector4 operator+(Vector4 a, const Vector4& b) { return a += b; }
  friend Vector4 operator-(Vector4 a, const Vector4& b) { return a -= b; }
  friend Vector4 operator*(Vector4 a, float s) { return a *= s; }
  friend Vector4 operator*(float s, Vector4 a) { return a *= s; }
  friend bool operator==(const Vector4& a, const Vector4& b) { return (a - b).SqrMagnitude() < 1e-10f; }
  // Near equality again: the squared differences of all four components are summed before the
  // comparison.
  friend bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

}  // namespace Engyn
