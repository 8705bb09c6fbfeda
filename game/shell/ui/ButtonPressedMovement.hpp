/*
 * A press listener whose feedback is a fixed step in local y.
 */
#pragma once
#include "game/shell/ui/ButtonPressListener.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

// Sinks its own rectangle while the button is held.
class ButtonPressedMovement : public ButtonPressListener {
  ENGYN_TYPE(ButtonPressedMovement, (ButtonPressListener))
 public:
  // In local units: a rectangle at y 100 sits at 94.5 while held.
  static constexpr float _kMovement = 5.5f;

  void OnButtonPressed() override;
  void OnButtonReleased() override;

 protected:
  void Start() override;

 private:
  void Move(float dy);

  Engyn::Ref<Engyn::RectTransform> _rectTransform;
};
