/*
 * Advances the engine's clocks once per frame in BeginFrame; the static Time functions just
 * forward to the running engine's TimeState.
 */
#include "platform/engyn/scene/Time.hpp"

#include <cmath>

#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

void TimeState::BeginFrame(double unscaledDelta) {
  if (!(unscaledDelta > 0)) unscaledDelta = 0;  // NaN too
  _unscaledDelta = unscaledDelta;
  // The cap comes before the scale: a 0.5 s frame at scale 2 steps 2/3 s. Unscaled time still
  // takes the full 0.5 s.
  _delta = std::min(unscaledDelta, MaximumDeltaTime) * _timeScale;
  _time += _delta;
  _unscaledTime += _unscaledDelta;
  ++_frameCount;
  // A ring of the last SmoothFrames deltas. Until it is full the mean divides by the frames seen,
  // so three frames are averaged over 3.
  _recent[_recentNext] = static_cast<float>(_delta);
  _recentNext = (_recentNext + 1) % SmoothFrames;
  if (_recentCount < SmoothFrames) ++_recentCount;
  float sum = 0.f;
  for (int i = 0; i < _recentCount; ++i) sum += _recent[i];
  _smoothDelta = sum / static_cast<float>(_recentCount);
}

// Takes effect at the next BeginFrame; the current frame's delta is already computed.
void TimeState::SetTimeScale(float scale) {
  if (std::isnan(scale)) return;
  _timeScale = scale < 0.f ? 0.f : scale;
}

float Time::deltaTime() {
  return Engine::Current().GetTime().deltaTime();
}
float Time::unscaledDeltaTime() {
  return Engine::Current().GetTime().unscaledDeltaTime();
}
float Time::time() {
  return Engine::Current().GetTime().time();
}
float Time::unscaledTime() {
  return Engine::Current().GetTime().unscaledTime();
}
int Time::frameCount() {
  return Engine::Current().GetTime().frameCount();
}
float Time::smoothDeltaTime() {
  return Engine::Current().GetTime().smoothDeltaTime();
}
float Time::timeScale() {
  return Engine::Current().GetTime().timeScale();
}
void Time::SetTimeScale(float scale) {
  Engine::Current().GetTime().SetTimeScale(scale);
}

}  // namespace Engyn
