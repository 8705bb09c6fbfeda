#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Engyn {

// Float helpers with the engine's conventions (32-bit floats, degrees for angles).
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = PI / 180.f;
  static constexpr float Rad2Deg = 180.f / PI;
  // The smallest positive float (2^-149), not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  static float Abs(float v) { return std::fabs(v); }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  // 1 for zero and positive values, -1 for negative ones.
  static float Sign(float v) { return v >= 0.f ? 1.f : -1.f; }

  static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
  static int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
  static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
  }

  // Relative comparison that also accepts values a few ulps around zero.
  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.f);
  }

  // t wrapped into [0, length).
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.f);
    return length - Abs(t - length);
  }
  // Shortest signed difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.f);
    if (d > 180.f) d -= 360.f;
    return d;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

  // Critically damped spring towards target; velocity is carried between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                          float maxSpeed = Infinity) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float result = target + (change + temp) * exp;
    if ((original - current > 0.f) == (result > original)) {
      result = original;
      velocity = (result - original) / deltaTime;
    }
    return result;
  }

  // Float to int as the x86 conversion does it: NaN and out-of-range values give INT32_MIN
  // (a plain C++ cast of those is undefined).
  static int32_t ToInt32(double v) {
    if (!(v >= -2147483648.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
  }
  static int FloorToInt(float v) { return ToInt32(std::floor(v)); }
  static int CeilToInt(float v) { return ToInt32(std::ceil(v)); }
  // Halves round to the even neighbour.
  static int RoundToInt(float v) { return ToInt32(std::nearbyint(static_cast<double>(v))); }
  static float Round(float v) { return static_cast<float>(std::nearbyint(static_cast<double>(v))); }
};

}  // namespace Engyn
