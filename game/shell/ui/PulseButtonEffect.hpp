#pragma once
#include <memory>

#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/events/EventTrigger.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Graphic.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn::tween {
class Sequence;
}

// An overlay over a button image that flashes and swells out each time it is pulsed. The
// overlay is its own image, or the one `_highlight` names when it sits on the button itself.
class PulseButtonEffect : public Engyn::Behaviour {
  ENGYN_TYPE(PulseButtonEffect, (Engyn::Behaviour))
 public:
  static constexpr const char* kPulseId = "LetterPulse";
  static constexpr float kPulseScale = 1.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_highlight", _highlight);
    v("_alphaValue", _alphaValue);
    v("_pulseDuration", _pulseDuration);
    v("_buttonImage", _buttonImage);
  }

  // Restarts the pulse from `_alphaValue` and scale 1.
  void DoPulse();
  bool IsPulsing() const;
  const std::shared_ptr<Engyn::tween::Sequence>& PulseAnim() const { return _pulseAnim; }
  const Engyn::Ref<Engyn::Graphic>& MyImage() const { return _myImage; }

  // An entry of `type` on the trigger that calls `action`.
  static void AddEvent(Engyn::EventTrigger& eventTrigger, Engyn::EventTriggerType type,
                       Engyn::Action<Engyn::BaseEventData&> action);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetUp();

  Engyn::Ref<Engyn::Graphic> _highlight;
  float _alphaValue = 0.5f;
  float _pulseDuration = 0.3f;
  Engyn::Ref<Engyn::Image> _buttonImage;
  Engyn::Ref<Engyn::Graphic> _myImage;
  Engyn::Ref<Engyn::RectTransform> _myRectTransform;
  std::shared_ptr<Engyn::tween::Sequence> _pulseAnim;
  bool _isSetUp = false;
};
