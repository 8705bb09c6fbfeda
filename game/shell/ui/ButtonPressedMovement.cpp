/*
 * Moves the object's rectangle down on press and up by the same amount on release, relative to
 * where it stands, so each press needs exactly one release.
 */
#include "game/shell/ui/ButtonPressedMovement.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void ButtonPressedMovement::Start() {
  _rectTransform = GetComponent<Engyn::RectTransform>();
}

void ButtonPressedMovement::Move(float dy) {
  // A press before the first frame still finds the rectangle.
  if (!_rectTransform) _rectTransform = GetComponent<Engyn::RectTransform>();
  if (!_rectTransform) return;
  Engyn::Vector3 p = _rectTransform->LocalPosition();
  p.y += dy;
  _rectTransform->SetLocalPosition(p);
}

void ButtonPressedMovement::OnButtonPressed() {
  Move(-_kMovement);
}
void ButtonPressedMovement::OnButtonReleased() {
  Move(_kMovement);
}
