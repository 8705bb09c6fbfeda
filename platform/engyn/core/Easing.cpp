/*
 * Computes easing curves from elapsed time t, start value b, total change c and duration d, which
 * must not be zero because the formulas divide by it. ToFunction maps an Ease value to its curve
 * through a table, and Evaluate runs that curve on the unit range.
 */
#include "platform/engyn/core/Easing.hpp"

#include <cmath>
#include <iterator>

namespace Engyn {

namespace {
// Sets how far the Back curves overshoot: with this value BackEaseIn dips to about -0.1 * c near T
// = 0.42.
constexpr float s = 1.70158f;
constexpr float s2 = 2.5949094f;  // s * 1.525

// The bounce shape on [0, 1].
float Bounce(float T) {
  constexpr float k = 7.5625f;
  if (T < 0.36363637f) return k * T * T;
  if (T < 0.72727275f) {
    float w = T - 0.54545456f;
    return k * w * w + 0.75f;
  }
  if (T < 0.90909094f) {
    float w = T - 0.8181818f;
    return k * w * w + 0.9375f;
  }
  float w = T - 0.95454544f;
  return k * w * w + 0.984375f;
}
}  // namespace

// This and the next four helpers compute in double and narrow only the result.
float Easing::Sin(float v) {
  return static_cast<float>(std::sin(static_cast<double>(v)));
}
float Easing::Cos(float v) {
  return static_cast<float>(std::cos(static_cast<double>(v)));
}
float Easing::Asin(float v) {
  return static_cast<float>(std::asin(static_cast<double>(v)));
}
float Easing::Sqrt(float v) {
  return static_cast<float>(std::sqrt(static_cast<double>(v)));
}
float Easing::Pow(float b, float e) {
  return static_cast<float>(std::pow(static_cast<double>(b), static_cast<double>(e)));
}

float Easing::LinearEase(float t, float b, float c, float d) {
  float T = t / d;
  // Weights the two end values: b = 10, c = 20, T = 0.25 gives 7.5 + 7.5 = 15.
  return (b + c) * T + (1 - T) * b;
}

float Easing::SineEaseIn(float t, float b, float c, float d) {
  return -c * Cos(t / d * kHALF_PI) + c + b;
}
float Easing::SineEaseOut(float t, float b, float c, float d) {
  return c * Sin(t / d * kHALF_PI) + b;
}
float Easing::SineEaseInOut(float t, float b, float c, float d) {
  return -c / 2 * (Cos(kPI * t / d) - 1) + b;
}

float Easing::QuadEaseIn(float t, float b, float c, float d) {
  float T = t / d;
  return c * T * T + b;
}
float Easing::QuadEaseOut(float t, float b, float c, float d) {
  float T = t / d;
  // Equals c * (1 - (1 - T)^2) + b, so T = 0.5 is already at 0.75 of the change.
  return -c * T * (T - 2) + b;
}
float Easing::QuadEaseInOut(float t, float b, float c, float d) {
  // In the InOut curves built on U, it runs from 0 to 2 and each half covers c / 2; here both
  // branches give b + c / 2 at U = 1.
  float U = t / (d / 2);
  if (U < 1) return c / 2 * U * U + b;
  return -c / 2 * ((U - 1) * (U - 3) - 1) + b;
}

float Easing::CubicEaseIn(float t, float b, float c, float d) {
  float T = t / d;
  return c * T * T * T + b;
}
float Easing::CubicEaseOut(float t, float b, float c, float d) {
  // V runs from -1 to 0, so V cubed plus 1 rises from 0 to 1; T = 0.5 gives 0.875.
  float V = t / d - 1;
  return c * (V * V * V + 1) + b;
}
float Easing::CubicEaseInOut(float t, float b, float c, float d) {
  float U = t / (d / 2);
  if (U < 1) return c / 2 * U * U * U + b;
  // W runs from -1 to 0 over the second half: U = 1.5 gives c / 2 * (-0.125 + 2) = 0.9375 * c.
  float W = U - 2;
  return c / 2 * (W * W * W + 2) + b;
}

float Easing::QuartEaseIn(float t, float b, float c, float d) {
  float T = t / d;
  return c * T * T * T * T + b;
}
float Easing::QuartEaseOut(float t, float b, float c, float d) {
  float V = t / d - 1;
  // An even power loses the sign of V, so the ease-out form is negated, unlike the cubic and
  // quintic ones.
  return -c * (V * V * V * V - 1) + b;
}
float Easing::QuartEaseInOut(float t, float b, float c, float d) {
  float U = t / (d / 2);
  if (U < 1) return c / 2 * U * U * U * U + b;
  float W = U - 2;
  return -c / 2 * (W * W * W * W - 2) + b;
}

float Easing::QuintEaseIn(float t, float b, float c, float d) {
  float T = t / d;
  return c * T * T * T * T * T + b;
}
float Easing::QuintEaseOut(float t, float b, float c, float d) {
  float V = t / d - 1;
  return c * (V * V * V * V * V + 1) + b;
}
float Easing::QuintEaseInOut(float t, float b, float c, float d) {
  float U = t / (d / 2);
  if (U < 1) return c / 2 * U * U * U * U * U + b;
  float W = U - 2;
  return c / 2 * (W * W * W * W * W + 2) + b;
}

float Easing::ExpoEaseIn(float t, float b, float c, float d) {
  // The formula alone would start at 2^-10, about 0.001 of c, above b.
  if (IsEqual(t, 0)) return b;
  return c * Pow(2, 10 * (t / d - 1)) + b;
}
float Easing::ExpoEaseOut(float t, float b, float c, float d) {
  // The formula alone would stop about 0.001 of c short of the end.
  if (IsEqual(t, d)) return b + c;
  return c * (1 - Pow(2, -10 * t / d)) + b;
}
float Easing::ExpoEaseInOut(float t, float b, float c, float d) {
  if (IsEqual(t, 0)) return b;
  if (IsEqual(t, d)) return b + c;
  float U = t / (d / 2);
  if (U < 1) return c / 2 * Pow(2, 10 * (U - 1)) + b;
  return c / 2 * (2 - Pow(2, -10 * (U - 1))) + b;
}

float Easing::CircleEaseIn(float t, float b, float c, float d) {
  float T = t / d;
  // Needs t within [0, d]: beyond d the root's argument is negative and the result is NaN.
  return -c * (Sqrt(1 - T * T) - 1) + b;
}
float Easing::CircleEaseOut(float t, float b, float c, float d) {
  float V = t / d - 1;
  return c * Sqrt(1 - V * V) + b;
}
float Easing::CircleEaseInOut(float t, float b, float c, float d) {
  float U = t / (d / 2);
  if (U < 1) return -c / 2 * (Sqrt(1 - U * U) - 1) + b;
  float W = U - 2;
  return c / 2 * (Sqrt(1 - W * W) + 1) + b;
}

float Easing::ElasticEaseIn(float t, float b, float c, float d) {
  if (IsEqual(t, 0)) return b;
  float V = t / d - 1;
  if (IsEqual(V, 0)) return b + c;
  float p = d * 0.3f;
  // A quarter period of shift puts the sine at -1 when V = 0, so the swing ends on b + c.
  float q = p / 4;
  return -(c * Pow(2, 10 * V) * Sin((V * d - q) * kDOUBLE_PI / p)) + b;
}
float Easing::ElasticEaseOut(float t, float b, float c, float d) {
  if (IsEqual(t, 0)) return b;
  float T = t / d;
  if (IsEqual(T, 1)) return b + c;
  float p = d * 0.3f;
  float q = p / 4;
  // At T = 0 the sine is -1 and cancels the added c, so the curve starts at b.
  return c * Pow(2, -10 * T) * Sin((T * d - q) * kDOUBLE_PI / p) + c + b;
}
float Easing::ElasticEaseInOut(float t, float b, float c, float d) {
  if (IsEqual(t, 0)) return b;
  float U = t / (d / 2);
  if (IsEqual(U, 2)) return b + c;
  float p = d * 0.45f;
  float q = p / 4;
  // Signed distance from the midpoint. At U = 1 it is 0, the sine is -1, and both branches give b
  // + c / 2.
  float A = (U - 1) * d;
  if (U < 1) return -0.5f * (c * Pow(2, 10 * (U - 1)) * Sin((A - q) * kDOUBLE_PI / p)) + b;
  return c * Pow(2, -10 * (U - 1)) * Sin((A - q) * kDOUBLE_PI / p) * 0.5f + c + b;
}

float Easing::BackEaseIn(float t, float b, float c, float d) {
  float T = t / d;
  return c * T * T * ((s + 1) * T - s) + b;
}
float Easing::BackEaseOut(float t, float b, float c, float d) {
  float V = t / d - 1;
  // BackEaseIn turned around: it passes b + c by about a tenth of c before settling.
  return c * (V * V * ((s + 1) * V + s) + 1) + b;
}
float Easing::BackEaseInOut(float t, float b, float c, float d) {
  float U = t / (d / 2);
  // Uses the larger s2, since each half is scaled by c / 2.
  if (U < 1) return c / 2 * (U * U * ((s2 + 1) * U - s2)) + b;
  float W = U - 2;
  return c / 2 * (W * W * ((s2 + 1) * W + s2) + 2) + b;
}

float Easing::BounceEaseOut(float t, float b, float c, float d) {
  return c * Bounce(t / d) + b;
}
float Easing::BounceEaseIn(float t, float b, float c, float d) {
  // Plays the ease-out backwards in time and value; the start is passed as 0 so that b is added
  // only once.
  return c - BounceEaseOut(d - t, 0, c, d) + b;
}
float Easing::BounceEaseInOut(float t, float b, float c, float d) {
  // Each half runs a full bounce at double speed and half height; at t = d / 2 the second half
  // starts from c / 2 + b.
  if (t < d / 2) return (c - BounceEaseOut(d - t * 2, 0, c, d)) * 0.5f + b;
  return BounceEaseOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float Easing::OutQuellanBounce(float t, float b, float c, float d) {
  float V = t / d - 1;
  // Passes the end value once T exceeds 1/6 and peaks near 1.51 * c at T = 4/9, then falls back to
  // b + c.
  return c * (V * V * (6 * V + 5) + 1) + b;
}

Easing::Function Easing::ToFunction(Ease type) {
  // Indexed by the numeric value of Ease, so the order here must match the enum's; a new curve
  // needs its entry at the same position.
  static constexpr Function Table[] = {
      LinearEase,       SineEaseIn,       SineEaseOut,   SineEaseInOut,   QuadEaseIn,    QuadEaseOut,
      QuadEaseInOut,    CubicEaseIn,      CubicEaseOut,  CubicEaseInOut,  QuartEaseIn,   QuartEaseOut,
      QuartEaseInOut,   QuintEaseIn,      QuintEaseOut,  QuintEaseInOut,  ExpoEaseIn,    ExpoEaseOut,
      ExpoEaseInOut,    CircleEaseIn,     CircleEaseOut, CircleEaseInOut, ElasticEaseIn, ElasticEaseOut,
      ElasticEaseInOut, BackEaseIn,       BackEaseOut,   BackEaseInOut,   BounceEaseIn,  BounceEaseOut,
      BounceEaseInOut,  OutQuellanBounce,
  };
  int index = static_cast<int>(type);
  // Rejects negative and too large values before indexing; callers must handle the null.
  if (index < 0 || index >= static_cast<int>(std::size(Table))) return nullptr;
  return Table[index];
}

float Easing::Evaluate(Ease ease, float u) {
  Function f = ToFunction(ease);
  // An unknown ease returns u unchanged, which is linear progress.
  return f ? f(u, 0.f, 1.f, 1.f) : u;
}

}  // namespace Engyn
