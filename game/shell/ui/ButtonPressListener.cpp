/*
 * Turns the dispatcher's pointer steps into a press that shows at most once at a time. One flag
 * says the pointer went down and has not come up, the other that the feedback is showing, so
 * sliding off the button takes the feedback back and sliding in again brings it back.
 */
#include "game/shell/ui/ButtonPressListener.hpp"

#include "game/shell/ui/ButtonPressDispatcher.hpp"
#include "game/shell/ui/ComponentExtensions.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ButtonPressListener::Awake() {
  _button = GetSceneObject().GetComponentInParent<Engyn::Button>(true);
  if (!_button) {
    Engyn::Debug::LogError(kButtonNotFound, this);
    return;
  }
  _buttonEventDispatcher = ComponentExtensions::GetOrAddComponent<ButtonPressDispatcher>(*_button);
  if (_buttonEventDispatcher) _buttonEventDispatcher->AddListener(*this);
}

void ButtonPressListener::ButtonPressed() {
  if (!_button || !_button->Enabled() || _isButtonPressed) return;
  _isButtonPressed = true;
  OnButtonPressed();
}

void ButtonPressListener::ButtonReleased() {
  if (!_isButtonPressed) return;
  _isButtonPressed = false;
  OnButtonReleased();
}

void ButtonPressListener::OnPointerDown() {
  ButtonPressed();
  // Set even when the press was refused: if the button is enabled before the pointer comes in
  // again, OnPointerEnter shows it then.
  _isButtonClicked = true;
}

void ButtonPressListener::OnPointerUp() {
  const bool pressed = _isButtonPressed;
  _isButtonClicked = false;
  if (pressed) ButtonReleased();
}

void ButtonPressListener::OnPointerEnter() {
  if (_isButtonClicked) ButtonPressed();
}

void ButtonPressListener::OnPointerExit() {
  if (_isButtonPressed) ButtonReleased();
}

void ButtonPressListener::EndPress() {
  _isButtonClicked = false;
  if (!_isButtonPressed) return;
  // Cleared before the virtual call, so a CancelPress that leads back here finds nothing to undo.
  _isButtonPressed = false;
  CancelPress();
}

void ButtonPressListener::OnDisable() {
  EndPress();
}

void ButtonPressListener::OnDestroy() {
  EndPress();
  if (_buttonEventDispatcher) _buttonEventDispatcher->RemoveListener(*this);
}
