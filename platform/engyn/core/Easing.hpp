#pragma once
#include <cstdint>

namespace Engyn {

// The ease kinds, numbered as the framework's ease types are.
enum class Ease : int {
  Linear = 0,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  OutQuellanBounce,
  // To the end and back a set number of times; tweens shape it (Tween::SetFlash), as a plain
  // curve it is linear.
  Flash,
};
inline constexpr int EaseCount = 32;

// Easing curves (t elapsed, b start, c change, d duration), all in 32-bit floats.
class Easing {
 public:
  using Function = float (*)(float t, float b, float c, float d);

  static constexpr float kEPSILON = 0.0001f;
  static constexpr float kPI = 3.14159265358979f;
  static constexpr float kHALF_PI = kPI / 2;
  static constexpr float kDOUBLE_PI = kPI * 2;

  // The curve of a kind; nullptr outside the 32 kinds.
  static Function ToFunction(Ease ease);
  // The eased fraction of `ease` at fraction `u` (0 to 1) of the way.
  static float Evaluate(Ease ease, float u);

  static float LinearEase(float t, float b, float c, float d);
  static float SineEaseIn(float t, float b, float c, float d);
  static float SineEaseOut(float t, float b, float c, float d);
  static float SineEaseInOut(float t, float b, float c, float d);
  static float QuadEaseIn(float t, float b, float c, float d);
  static float QuadEaseOut(float t, float b, float c, float d);
  static float QuadEaseInOut(float t, float b, float c, float d);
  static float CubicEaseIn(float t, float b, float c, float d);
  static float CubicEaseOut(float t, float b, float c, float d);
  static float CubicEaseInOut(float t, float b, float c, float d);
  static float QuartEaseIn(float t, float b, float c, float d);
  static float QuartEaseOut(float t, float b, float c, float d);
  static float QuartEaseInOut(float t, float b, float c, float d);
  static float QuintEaseIn(float t, float b, float c, float d);
  static float QuintEaseOut(float t, float b, float c, float d);
  static float QuintEaseInOut(float t, float b, float c, float d);
  static float ExpoEaseIn(float t, float b, float c, float d);
  static float ExpoEaseOut(float t, float b, float c, float d);
  static float ExpoEaseInOut(float t, float b, float c, float d);
  static float CircleEaseIn(float t, float b, float c, float d);
  static float CircleEaseOut(float t, float b, float c, float d);
  static float CircleEaseInOut(float t, float b, float c, float d);
  static float ElasticEaseIn(float t, float b, float c, float d);
  static float ElasticEaseOut(float t, float b, float c, float d);
  static float ElasticEaseInOut(float t, float b, float c, float d);
  static float BackEaseIn(float t, float b, float c, float d);
  static float BackEaseOut(float t, float b, float c, float d);
  static float BackEaseInOut(float t, float b, float c, float d);
  static float BounceEaseIn(float t, float b, float c, float d);
  static float BounceEaseOut(float t, float b, float c, float d);
  static float BounceEaseInOut(float t, float b, float c, float d);
  static float OutQuellanBounce(float t, float b, float c, float d);

  // Computed in double and rounded to float, so results do not depend on float libm variants.
  static float Sin(float v);
  static float Cos(float v);
  static float Asin(float v);
  static float Sqrt(float v);
  static float Pow(float b, float e);
  static float Abs(float v) { return v < 0 ? -v : v; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static bool IsEqual(float a, float b) { return Abs(a - b) <= kEPSILON; }
  static bool IsZero(float v) { return v == 0; }
  static float Lerp(float a, float b, float t) { return b * t + (1 - t) * a; }
};

}  // namespace Engyn
