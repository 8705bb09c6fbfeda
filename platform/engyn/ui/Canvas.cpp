/*
 * Holds a canvas's render settings and tells the current CanvasPass when one really changes;
 * setting the value already held does nothing. Canvases nest, and the topmost enabled one decides
 * the scale, render mode and camera for those below it. Enabling and disabling register and
 * unregister the canvas with the pass, whose register is also the source for listing the active
 * ones.
 */
#include "platform/engyn/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/scene/HierarchyStamp.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasPass.hpp"

namespace Engyn {

std::span<const EnumName> EngynEnumNames(RenderMode*) {
  static const EnumName names[] = {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2}};
  return names;
}

namespace {
// The nearest enabled canvas on `t` or above it (asked of every object on the way: a final
// class, so a compare of types rather than a cast).
Canvas* EnabledCanvasAtOrAbove(const Transform* t) {
  // The search begins at `t` itself and passes over disabled canvases, so callers that mean "above
  // me" must start from the parent.
  for (; t; t = t->Parent())
    for (const auto& c : t->GetSceneObject().Components())
      if (auto* canvas = ComponentAs<Canvas>(*c); canvas && canvas->Enabled()) return canvas;
  return nullptr;
}
}  // namespace

void Canvas::Changed(bool structure) {
  // The setters store the value first, so an inactive canvas keeps it without a word to the pass.
  if (!IsActiveAndEnabled()) return;
  CanvasPass& pass = CanvasPass::Current();
  if (structure) pass.StructureChanged();
  pass.SortChanged();
  pass.MarkDirtyAround(GetTransform());
}

void Canvas::SetRenderMode(RenderMode mode) {
  if (mode == _renderMode) return;
  _renderMode = mode;
  Changed(true);
}

void Canvas::SetWorldCamera(const Ref<Camera>& camera) {
  if (camera.Target() == _worldCamera.Target()) return;
  _worldCamera = camera;
  Changed(true);
}

void Canvas::SetPlaneDistance(float distance) {
  if (distance == _planeDistance) return;
  _planeDistance = distance;
  Changed(false);
}

void Canvas::SetOverrideSorting(bool v) {
  if (v == _overrideSorting) return;
  _overrideSorting = v;
  Changed(true);
}

void Canvas::SetSortingOrder(int v) {
  if (v == _sortingOrder) return;
  _sortingOrder = v;
  // A new order moves nothing and leaves the tree as it is, so only the sort is redone.
  if (IsActiveAndEnabled()) CanvasPass::Current().SortChanged();
}

void Canvas::SetSortingLayerID(int v) {
  if (v == _sortingLayerID) return;
  _sortingLayerID = v;
  if (IsActiveAndEnabled()) CanvasPass::Current().SortChanged();
}

float Canvas::ScaleFactor() const {
  if (IsDestroyed()) return _scaleFactor;
  Ref<Canvas> root = RootCanvas();
  // A nested canvas reports its root's factor; one set on itself is stored but shows only while it
  // is the root.
  return root && root.Get() != this ? root->_scaleFactor : _scaleFactor;
}

void Canvas::SetScaleFactor(float factor) {
  // Zero, negative, infinite and NaN factors all become 1.
  float f = std::isfinite(factor) && factor > 0.f ? factor : 1.f;
  if (f == _scaleFactor) return;
  _scaleFactor = f;
  Changed(false);
}

bool Canvas::IsRootCanvas() const {
  const Transform* parent = GetTransform().Parent();
  return EnabledCanvasAtOrAbove(parent) == nullptr;
}

Ref<Canvas> Canvas::RootCanvas() const {
  const Canvas* top = this;
  for (const Transform* t = GetTransform().Parent(); (t != nullptr);) {
    Canvas* above = EnabledCanvasAtOrAbove(t);
    if (!above) break;
    top = above;
    // Goes on above the canvas just found: with A over B over this one, `top` becomes B, then A.
    t = above->GetTransform().Parent();
  }
  return Ref<Canvas>(const_cast<Canvas*>(top));
}

// The root's mode and camera decide, whatever a nested canvas has set on itself.
Ref<Camera> Canvas::RenderingCamera() const {
  Ref<Canvas> root = RootCanvas();
  const Canvas& r = *root;
  switch (r._renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return {};
    case RenderMode::ScreenSpaceCamera:
      if (r._worldCamera && r._worldCamera->IsActiveAndEnabled()) return r._worldCamera;
      // Without an active camera this mode gives an empty reference, as the overlay does, while
      // world space falls back to the main camera.
      return {};
    case RenderMode::WorldSpace:
      if (r._worldCamera && r._worldCamera->IsActiveAndEnabled()) return r._worldCamera;
      return Camera::Main();
  }
  return {};
}

void Canvas::ForceUpdateCanvases() {
  CanvasPass::Current().Update();
}

std::vector<Ref<Canvas>> Canvas::AllCanvases() {
  std::vector<Ref<Canvas>> out;
  for (const Ref<Canvas>& c : CanvasPass::Current().Registered())
    if (c && c->IsActiveAndEnabled()) out.push_back(c);
  // Instance ids grow with creation.
  std::sort(out.begin(), out.end(), [](const Ref<Canvas>& a, const Ref<Canvas>& b) {
    return a->GetInstanceID() < b->GetInstanceID();
  });
  return out;
}

void Canvas::OnEnable() {
  HierarchyStamp::Move();
  CanvasPass::Current().Register(*this);
}

void Canvas::OnDisable() {
  HierarchyStamp::Move();
  CanvasPass::Current().Unregister(*this);
}

}  // namespace Engyn
