/*
 * Builds, orders and samples keyframed curves. The factories and the vector constructor pass
 * through SetKeys, which sorts, and AddKey inserts in place, so Evaluate can binary search for the
 * two keys around a time and blend between them.
 */
#include "platform/engyn/core/AnimationCurve.hpp"

#include <algorithm>
#include <cmath>

namespace Engyn {

namespace {
bool ByTime(const Keyframe& a, const Keyframe& b) {
  return a.time < b.time;
}
}  // namespace

AnimationCurve::AnimationCurve() : _keys{{0.f, 0.f, 1.f, 1.f}, {1.f, 1.f, 1.f, 1.f}} {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero below, so the result is a single key holding v0.
  if (t0 == t1) return AnimationCurve({{t0, v0, 0.f, 0.f}});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({{t0, v0, 0.f, slope}, {t1, v1, slope, 0.f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0.f, 0.f}, {t1, value, 0.f, 0.f}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  _keys = std::move(keys);
  // A stable sort keeps keys of equal time in the order they were given.
  std::stable_sort(_keys.begin(), _keys.end(), ByTime);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // A key goes after those of equal time: adding time 1 to times 0, 1, 1 returns index 3.
  auto at = std::upper_bound(_keys.begin(), _keys.end(), key, ByTime);
  return static_cast<int>(_keys.insert(at, key) - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.f;
  // Keys read from data may be out of order; so may NaN times.
  const Keyframe& first = _keys.front();
  const Keyframe& last = _keys.back();
  // The negated comparison also sends a NaN time here.
  if (!(time > first.time)) return first.value;
  if (!(time < last.time)) return last.value;
  // The time now lies strictly between the end keys, so hi - 1 and hi both exist.
  auto hi = std::upper_bound(_keys.begin(), _keys.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  float dt = k1.time - k0.time;
  if (!(dt > 0.f)) return k1.value;
  // An infinite slope holds the value until the next key (a step).
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  float u = (time - k0.time) / dt;
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1;
  float h10 = u3 - 2 * u2 + u;
  float h01 = -2 * u3 + 3 * u2;
  float h11 = u3 - u2;
  // Tangents are per unit of time while u runs from 0 to 1, hence the factor dt. The default curve
  // at 0.5 gives 0.125 + 0.5 - 0.125 = 0.5.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace Engyn
