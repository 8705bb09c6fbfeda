#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Button;
}
class ButtonPressDispatcher;

// Shows one kind of feedback while its button is held. It reacts to the button on its own
// object, else on the nearest ancestor, and hears the pointer through that button's dispatcher.
// What a press applied is always taken back (on release, exit, disable or destroy) even when
// the button was disabled in between, so a button never stays pressed.
class ButtonPressListener : public Engyn::Behaviour {
  ENGYN_TYPE(ButtonPressListener, (Engyn::Behaviour))
 public:
  static constexpr const char* kButtonNotFound = "Button not found";

  virtual void OnButtonPressed() {}
  virtual void OnButtonReleased() {}

  // Shows the press when the button is enabled and the press is not showing yet.
  void ButtonPressed();
  // Takes the press back when it is showing.
  void ButtonReleased();

  // This listener's share of the dispatcher's pointer steps.
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerEnter();
  void OnPointerExit();

  const Engyn::Ref<Engyn::Button>& Button() const { return _button; }
  const Engyn::Ref<ButtonPressDispatcher>& Dispatcher() const { return _buttonEventDispatcher; }
  bool IsButtonClicked() const { return _isButtonClicked; }
  bool IsButtonPressed() const { return _isButtonPressed; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Undoes a showing press at once, when the listener stops; a release by default.
  virtual void CancelPress() { OnButtonReleased(); }

 private:
  void EndPress();

  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<ButtonPressDispatcher> _buttonEventDispatcher;
  bool _isButtonClicked = false;
  bool _isButtonPressed = false;
};
