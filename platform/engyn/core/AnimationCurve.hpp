#pragma once
#include <vector>

namespace Engyn {

// One key of a curve: the value at a time and the slopes on either side of it.
struct Keyframe {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
  bool operator==(const Keyframe&) const = default;
};

// A curve through keys, cubic Hermite between neighbours and flat outside the first and last
// key. A new curve is the straight line from (0, 0) to (1, 1). Stored as its keys.
class AnimationCurve {
 public:
  AnimationCurve();
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // The straight line between two points.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 with no keys, the one value with one key.
  float Evaluate(float time) const;
  // Keys in time order.
  const std::vector<Keyframe>& keys() const { return _keys; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(_keys.size()); }
  // Inserts in time order; returns its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.f, 0.f}); }

  template <class V>
  void Fields(V& v) {
    v("keys", _keys);
  }
  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace Engyn
