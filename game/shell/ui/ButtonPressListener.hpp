#pragma once
#include <functional>

#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// Hears its button (on the same object) pressed and released, and runs the actions given.
class ButtonPressListener : public Engyn::Behaviour,
                            public Engyn::IPointerDownHandler,
                            public Engyn::IPointerUpHandler {
  ENGYN_TYPE(ButtonPressListener, (Engyn::Behaviour))
 public:
  virtual void OnButtonPressed() {
    if (auto action = OnPressAction) action();
  }
  virtual void OnButtonReleased() {
    if (auto action = OnReleaseAction) action();
  }

  void OnPointerDown(Engyn::PointerEventData&) override { OnButtonPressed(); }
  void OnPointerUp(Engyn::PointerEventData&) override { OnButtonReleased(); }

  std::function<void()> OnPressAction;
  std::function<void()> OnReleaseAction;
};
