#pragma once
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// Hears its button (on the same object) pressed and released.
class ButtonPressListener : public Engyn::Behaviour,
                            public Engyn::IPointerDownHandler,
                            public Engyn::IPointerUpHandler {
  ENGYN_TYPE(ButtonPressListener, (Engyn::Behaviour))
 public:
  virtual void OnButtonPressed() {}
  virtual void OnButtonReleased() {}

  void OnPointerDown(Engyn::PointerEventData&) override { OnButtonPressed(); }
  void OnPointerUp(Engyn::PointerEventData&) override { OnButtonReleased(); }
};
