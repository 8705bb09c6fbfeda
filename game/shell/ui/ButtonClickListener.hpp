#pragma once
#include "game/shell/ui/ButtonPressListener.hpp"
#include "platform/engyn/core/Action.hpp"

// Calls code of its owner when its button is pressed and released.
class ButtonClickListener : public ButtonPressListener {
  ENGYN_TYPE(ButtonClickListener, (ButtonPressListener))
 public:
  // Either action may be none.
  void Init(Engyn::Action<> onButtonPressed, Engyn::Action<> onButtonReleased);

  void OnButtonPressed() override;
  void OnButtonReleased() override;

 private:
  Engyn::Action<> _onButtonPressed;
  Engyn::Action<> _onButtonReleased;
};
