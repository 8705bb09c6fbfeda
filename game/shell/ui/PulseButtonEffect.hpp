#pragma once
#include <memory>

#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn::tween {
class Sequence;
}

// A highlight over a button that swells and fades out each time the button is pulsed.
class PulseButtonEffect : public Engyn::Behaviour {
  ENGYN_TYPE(PulseButtonEffect, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_highlight", _highlight);
    v("_duration", _duration);
    v("_scale", _scale);
  }

  // Restarts the pulse from full alpha and the highlight's default scale.
  void DoPulse();
  bool IsPulsing() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::Graphic> _highlight;
  float _duration = 0.3f;
  float _scale = 1.3f;
  Engyn::Vector3 _defaultScale = Engyn::Vector3::one();
  std::shared_ptr<Engyn::tween::Sequence> _pulse;
};
