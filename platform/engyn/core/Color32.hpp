#pragma once
#include <cstdint>

#include "platform/engyn/core/Color.hpp"

namespace Engyn {

// 8-bit RGBA.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Components are clamped to [0, 1] and rounded to the nearest step.
  explicit Color32(const Color& c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
  constexpr operator Color() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  friend constexpr bool operator==(const Color32&, const Color32&) = default;

 private:
  static uint8_t Byte(float v) {
    float c = Mathf::Clamp01(v);  // NaN fails both comparisons in Clamp and passes through
    if (!(c >= 0.f)) c = 0.f;
    return static_cast<uint8_t>(c * 255.f + 0.5f);
  }
};

}  // namespace Engyn
