/*
 * Asks the canvas pass to redraw around a mask when it is enabled or disabled, or when an active
 * mask shows or hides its graphic. No clipping happens here; MaskEnabled tells whether a mask has
 * a graphic to clip with.
 */
#include "platform/engyn/ui/Mask.hpp"

#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

namespace {
void Redraw(Component& c) {
  if (!c.IsDestroyed()) CanvasPass::Current().MarkDirtyAround(c.GetTransform());
}
}  // namespace

void RectMask::OnEnable() {
  Redraw(*this);
}
void RectMask::OnDisable() {
  Redraw(*this);
}

void Mask::SetShowMaskGraphic(bool v) {
  if (v == _showMaskGraphic) return;
  _showMaskGraphic = v;
  if (IsActiveAndEnabled()) Redraw(*this);
}

bool Mask::MaskEnabled() const {
  if (!IsActiveAndEnabled()) return false;
  // One enabled component of a type derived from Graphic is enough.
  for (const auto& c : GetSceneObject().Components())
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->IsActiveAndEnabled()) return true;
  return false;
}

void Mask::OnEnable() {
  Redraw(*this);
}
void Mask::OnDisable() {
  Redraw(*this);
}

}  // namespace Engyn
