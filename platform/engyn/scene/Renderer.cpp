/*
 * Reports to the transform when a renderer's drawing may change: on enabling, on disabling, and on
 * a new sorting value while active.
 */
#include "platform/engyn/scene/Renderer.hpp"

#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

void Renderer::SetSortingOrder(int v) {
  if (_sortingOrder == v) return;
  _sortingOrder = v;
  // An inactive renderer just stores the value; OnEnable reports once it becomes active.
  if (!IsDestroyed() && IsActiveAndEnabled()) GetTransform().NoteChange(TransformChange::Drawing);
}

void Renderer::SetSortingLayerID(int v) {
  if (_sortingLayerID == v) return;
  _sortingLayerID = v;
  if (!IsDestroyed() && IsActiveAndEnabled()) GetTransform().NoteChange(TransformChange::Drawing);
}

void Renderer::OnEnable() {
  GetTransform().NoteChange(TransformChange::Drawing);
}

void Renderer::OnDisable() {
  GetTransform().NoteChange(TransformChange::Drawing);
}

}  // namespace Engyn
