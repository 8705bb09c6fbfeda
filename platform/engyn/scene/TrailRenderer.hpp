#pragma once
#include <cstdint>

#include "platform/engyn/scene/Renderer.hpp"

namespace Engyn {

// Stand-in for a trail behind a moving object: no drawing; it knows whether it emits, how long
// its points last, its sorting order, and how often it was cleared.
class TrailRenderer final : public Renderer {
  ENGYN_TYPE(TrailRenderer, (Renderer))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("time", _time);
    v("emitting", _emitting);
  }

  // Removes every point of the trail.
  void Clear() { ++_clears; }
  int ClearCount() const { return _clears; }

  bool Emitting() const { return _emitting; }
  void SetEmitting(bool v) { _emitting = v; }
  // Seconds a point of the trail lasts.
  float TrailTime() const { return _time; }
  void SetTrailTime(float v) { _time = v; }

 private:
  float _time = 5.f;
  bool _emitting = true;
  int _clears = 0;
};

}  // namespace Engyn
