#pragma once
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// The hint arrow's timings and sizes, set on its template; tells when the arrow goes.
class HintArrowController : public Engyn::Behaviour {
  ENGYN_TYPE(HintArrowController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("AppearanceDuration", AppearanceDuration);
    v("DisappearanceDuration", DisappearanceDuration);
    v("MovementAmplitude", MovementAmplitude);
    v("MovementDuration", MovementDuration);
    v("Bounce", Bounce);
  }

  float AppearanceDuration = 0.3f;
  float DisappearanceDuration = 0.3f;
  // World units along the bounce's diagonal.
  float MovementAmplitude = 0.4f;
  float MovementDuration = 0.7f;
  // The arrow's full scale.
  Engyn::Vector3 Bounce = Engyn::Vector3::one();

  Engyn::Event<>& OnDestroyArrow() { return _onDestroyArrow; }

 protected:
  void OnDestroy() override { _onDestroyArrow.Raise(); }

 private:
  Engyn::Event<> _onDestroyArrow;
};
