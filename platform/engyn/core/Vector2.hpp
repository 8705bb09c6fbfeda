/*
 * A pair of floats with the arithmetic, length and interpolation that engine code needs. The
 * compound operators do the work for each component; the binary ones take the left operand by
 * value, change that copy and return it. Equality has a tolerance, so it is not transitive and
 * does not suit hashing or ordered keys.
 */
#pragma once
#include <cmath>

#include "platform/engyn/core/Mathf.hpp"

namespace Engyn {

struct Vector2 {
  float x = 0.f, y = 0.f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.f, 0.f}; }
  static constexpr Vector2 one() { return {1.f, 1.f}; }
  static constexpr Vector2 up() { return {0.f, 1.f}; }
  static constexpr Vector2 down() { return {0.f, -1.f}; }
  static constexpr Vector2 left() { return {-1.f, 0.f}; }
  static constexpr Vector2 right() { return {1.f, 0.f}; }

  // No range check: 0 is x, and any other index, even 2 or -1, gives y.
  float& operator[](int i) { return i == 0 ? x : y; }
  float operator[](int i) const { return i == 0 ? x : y; }

  // Saves the square root when lengths are only compared; the limit must then be squared too.
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Zero for vectors too short to give a direction.
  Vector2 Normalized() const {
    float m = Magnitude();
    // (3, 4) has length 5 and gives (0.6, 0.8). A NaN length fails the test and gives zero as
    // well.
    return m > 1e-5f ? Vector2(x / m, y / m) : zero();
  }

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    // `t` beyond 1 runs past `b`: from (0, 0) to (10, 20), 1.5 gives (15, 30).
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }

  Vector2 operator-() const { return {-x, -y}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // A zero `s` is not caught and leaves infinities or NaN.
  Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
  friend Vector2 operator+(Vector2 a, Vector2 b) { return a += b; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return a -= b; }
  friend Vector2 operator*(Vector2 a, float s) { return a *= s; }
  friend Vector2 operator*(float s, Vector2 a) { return a *= s; }
  friend Vector2 operator/(Vector2 a, float s) { return a /= s; }
  // Near equality, as engine code compares positions: squared distance below 1e-10.
  friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
  // Keeps the tolerance of ==: (0, 0) and (0.000001, 0) do not count as different, while a NaN
  // component makes a vector differ even from itself.
  friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

}  // namespace Engyn
