#pragma once
#include <array>
#include <cstdint>

namespace Engyn {

// Frame time of one engine.
class TimeState {
 public:
  // The largest scaled step a frame may take, however long the frame was.
  static constexpr double MaximumDeltaTime = 1.0 / 3.0;
  static constexpr int SmoothFrames = 8;

  // Starts a frame that took `unscaledDelta` seconds (negative or NaN counts as 0).
  void BeginFrame(double unscaledDelta);

  float deltaTime() const { return static_cast<float>(_delta); }
  float unscaledDeltaTime() const { return static_cast<float>(_unscaledDelta); }
  float time() const { return static_cast<float>(_time); }
  float unscaledTime() const { return static_cast<float>(_unscaledTime); }
  double timeAsDouble() const { return _time; }
  double unscaledTimeAsDouble() const { return _unscaledTime; }
  int frameCount() const { return _frameCount; }
  float smoothDeltaTime() const { return _smoothDelta; }
  float timeScale() const { return _timeScale; }
  // Negative values count as 0; NaN is ignored.
  void SetTimeScale(float scale);

 private:
  double _unscaledDelta = 0, _delta = 0, _time = 0, _unscaledTime = 0;
  float _timeScale = 1.f;
  int _frameCount = 0;
  std::array<float, SmoothFrames> _recent{};
  int _recentCount = 0, _recentNext = 0;
  float _smoothDelta = 0.f;
};

// The running engine's frame time. Named as the engine's time values are (`time` cannot be
// a PascalCase member of `Time`).
class Time {
 public:
  // min(unscaled, 1/3 s) * timeScale, in seconds.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled seconds since the engine started.
  static float time();
  static float unscaledTime();
  // Frames begun so far (1 during the first frame's Update).
  static int frameCount();
  // Mean of the last 8 scaled frame times.
  static float smoothDeltaTime();
  static float timeScale();
  static void SetTimeScale(float scale);
};

}  // namespace Engyn
