/*
 * Turns changes to a graphic into work for the canvas pass. Setters that alter its look go through
 * SetVerticesDirty, which flags the mesh and marks the canvas; changes to what raycasts may hit
 * move the hierarchy stamp instead, and enabling or disabling does both.
 */
#include "platform/engyn/ui/Graphic.hpp"

#include "platform/engyn/scene/HierarchyStamp.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"

namespace Engyn {

void Graphic::SetVerticesDirty() {
  _meshDirty = true;
  // An inactive graphic keeps only the flag; OnEnable marks the canvas once it can draw again.
  if (!IsDestroyed() && IsActiveAndEnabled()) CanvasPass::Current().MarkDirtyFrom(GetTransform());
}

void Graphic::SetRaycastTarget(bool v) {
  if (v == _raycastTarget) return;
  _raycastTarget = v;
  HierarchyStamp::Move();
}

void Graphic::SetColor(const Engyn::Color& c) {
  if (c == _color) return;
  _color = c;
  SetVerticesDirty();
}

void Graphic::SetMaterial(const Ref<Material>& m) {
  if (m.Target() == _material.Target()) return;
  _material = m;
  SetVerticesDirty();
}

Ref<Canvas> Graphic::GetCanvas() const {
  // Starts at the graphic's own object; a disabled canvas is passed over and the walk goes on
  // upward.
  for (const Transform* t = &GetTransform(); t; t = t->Parent())
    for (const auto& c : t->GetSceneObject().Components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->Enabled())
        return Ref<Canvas>(canvas);
  return {};
}

RectTransform* Graphic::GetRectTransform() const {
  return dynamic_cast<RectTransform*>(&GetTransform());
}

void Graphic::OnEnable() {
  HierarchyStamp::Move();
  _meshDirty = true;
  CanvasPass::Current().MarkDirtyFrom(GetTransform());
}

void Graphic::OnDisable() {
  HierarchyStamp::Move();
  _depth = -1;
  CanvasPass::Current().MarkDirtyFrom(GetTransform());
}

}  // namespace Engyn
