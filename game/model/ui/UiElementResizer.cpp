/*
 * Copies the reference rect's anchors, anchored position and size delta to this element, once at
 * start and again in each late update that finds changes noted on the reference.
 */
#include "game/model/ui/UiElementResizer.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void UiElementResizer::Start() {
  if (!_rectTransform) _rectTransform = GetSceneObject().GetComponent<Engyn::RectTransform>();
  CopyLayout();
}

// The reference's change notes are read before the canvas pass clears them.
void UiElementResizer::LateUpdate() {
  if (_reference && _reference->Changes() != 0) CopyLayout();
}

void UiElementResizer::CopyLayout() {
  // Does nothing until both rects are known.
  if (!_rectTransform || !_reference) return;
  _rectTransform->SetAnchorMin(_reference->AnchorMin());
  _rectTransform->SetAnchorMax(_reference->AnchorMax());
  _rectTransform->SetAnchoredPosition(_reference->AnchoredPosition());
  _rectTransform->SetSizeDelta(_reference->SizeDelta());
}
