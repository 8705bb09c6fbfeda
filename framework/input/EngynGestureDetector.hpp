#pragma once
#include "framework/input/IGestureDetector.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::GestureDetector {

// Pinches from the platform's touches: exactly two touches start a pinch and update it every
// frame, any other count ends it. Switches multi-touch on when it wakes. Only frames with an
// OnPinch subscriber look at the touches at all.
class EngynGestureDetector : public Engyn::Behaviour, public IGestureDetector {
  ENGYN_TYPE(EngynGestureDetector, (Engyn::Behaviour))
 public:
  Engyn::Event<Engyn::Vector2, Engyn::Vector2>& OnPinchStart() override { return _onPinchStart; }
  Engyn::Event<Engyn::Vector2, Engyn::Vector2>& OnPinch() override { return _onPinch; }
  Engyn::Event<>& OnPinchEnd() override { return _onPinchEnd; }

  bool IsPinching() const { return _isPinching; }

  // A pinch from the mouse wheel, for desktops: start, one update spread by the wheel, and end,
  // all at once. Not called by the frame.
  void SimulatePinchWithMouse();

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engyn::Event<Engyn::Vector2, Engyn::Vector2> _onPinchStart;
  Engyn::Event<Engyn::Vector2, Engyn::Vector2> _onPinch;
  Engyn::Event<> _onPinchEnd;
  bool _isPinching = false;
};

}  // namespace Lanternfold::GestureDetector
