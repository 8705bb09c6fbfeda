/*
 * Places elements under a parent, switches on whole branches of the tree, and sizes rectangles
 * independently of their parent's size.
 */
#include "game/shell/ui/TransformExtension.hpp"

#include "framework/base/Log.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

void TransformExtension::LogMissingParent() {
  Lanternfold::Base::Log::e(
      "Error: Trying to instantiate an element with a null parent. It will instantiate at the root "
      "of hierarchy");
}

void TransformExtension::Place(Engyn::Transform& transform) {
  transform.SetLocalPosition(Engyn::Vector3::zero());
  transform.SetLocalScale(Engyn::Vector3::one());
  transform.GetSceneObject().SetActive(true);
}

void TransformExtension::ActivateHierarchy(Engyn::Transform& transform) {
  transform.GetSceneObject().SetActive(true);
  // An object active in the hierarchy has only active ancestors, so the climb can end at the first
  // such parent.
  for (Engyn::Transform* up = transform.Parent(); up && !up->GetSceneObject().ActiveInHierarchy();
       up = up->Parent())
    up->GetSceneObject().SetActive(true);
}

void TransformExtension::SetSize(Engyn::RectTransform& rect, Engyn::Vector2 size) {
  // Kept because changing the anchors can shift the rectangle; it is put back last.
  const Engyn::Vector3 position = rect.LocalPosition();
  const Engyn::Vector2 middle = (rect.AnchorMin() + rect.AnchorMax()) * 0.5f;
  // Anchors (0, 0) and (1, 1) both become (0.5, 0.5); with no span between them, the size delta is
  // the size itself.
  rect.SetAnchorMin(middle);
  rect.SetAnchorMax(middle);
  rect.SetSizeDelta(size);
  rect.SetLocalPosition(position);
}

Engyn::Vector2 TransformExtension::Size(const Engyn::RectTransform& rect) {
  return rect.GetRect().size();
}
