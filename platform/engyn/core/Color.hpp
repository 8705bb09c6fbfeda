#pragma once
#include <string_view>

#include "platform/engyn/core/Mathf.hpp"

namespace Engyn {

// Linear RGBA, components usually in [0, 1].
struct Color {
  float r = 0.f, g = 0.f, b = 0.f, a = 0.f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
  static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
  static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
  static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
  static constexpr Color yellow() { return {1.f, 0.92156863f, 0.015686275f, 1.f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Reads "#RGB", "#RRGGBB", "#RGBA" or "#RRGGBBAA" (hex digits in either case; alpha 1 when
  // absent), or one of the names: black, white, red, green (#008000), lime (#00FF00), blue,
  // yellow, cyan (aqua), magenta (fuchsia), gray (grey), silver, maroon, olive, navy, purple,
  // teal, orange (#FFA500), clear (transparent black), in any case. False, and `out`
  // untouched, for anything else.
  static bool ParseHtml(std::string_view text, Color& out);
  static Color Lerp(const Color& x, const Color& y, float t) {
    t = Mathf::Clamp01(t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }

  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr bool operator==(const Color& x, const Color& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

}  // namespace Engyn
