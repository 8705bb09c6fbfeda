/*
 * Asks for layout rebuilds when a layout component changes, and sizes the fitter's rectangle
 * during one. Changes funnel into MarkOwn; the layout calls then reach Fit once per axis, which
 * claims the size delta in the tracker before writing it.
 */
#include "platform/engyn/ui/LayoutElement.hpp"

#include <string>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace {
// Does nothing for an object whose transform is not a RectTransform.
void MarkOwn(Component& c) {
  if (c.IsDestroyed()) return;
  if (auto* rt = dynamic_cast<RectTransform*>(&c.GetTransform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}
}  // namespace

void LayoutElement::SetDirty() {
  if (IsActiveAndEnabled()) MarkOwn(*this);
}
void LayoutElement::OnEnable() {
  MarkOwn(*this);
}
// Calls MarkOwn directly, as SetDirty's active check could drop the request while the component is
// being switched off.
void LayoutElement::OnDisable() {
  MarkOwn(*this);
}

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  if (m == _horizontalFit) return;
  _horizontalFit = m;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
  if (m == _verticalFit) return;
  _verticalFit = m;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (IsActiveAndEnabled()) MarkOwn(*this);
}

void ContentSizeFitter::OnEnable() {
  MarkOwn(*this);
}

void ContentSizeFitter::OnDisable() {
  _tracker.Clear();
  MarkOwn(*this);
}

void ContentSizeFitter::SetLayoutHorizontal() {
  // Drops the claims of the previous run for both axes. SetLayoutVertical must not clear, or it
  // would lose the width claim just made, so horizontal has to run first.
  _tracker.Clear();
  Fit(0);
}

void ContentSizeFitter::SetLayoutVertical() {
  Fit(1);
}

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
  auto* rt = dynamic_cast<RectTransform*>(&GetTransform());
  if (!rt || mode == FitMode::Unconstrained) return;
  const uint32_t bit = axis == 0 ? DrivenSizeDeltaX : DrivenSizeDeltaY;
  // Another driver of this axis wins; finding this fitter itself as the driver is no conflict.
  if (const Component* other = DrivenRectTransformTracker::DriverOf(*rt, bit); other && other != this) {
    // The flag is per fitter and not per axis, so a conflict on both axes logs one warning.
    if (!_warned) {
      _warned = true;
      Debug::LogWarning("The content size fitter of \"" + GetSceneObject().Name() +
                            "\" leaves its size to the parent's layout group, which controls it.",
                        this);
    }
    return;
  }
  _tracker.Add(*this, *rt, bit);
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                              : LayoutUtility::GetPreferredSize(*rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                size);
}

}  // namespace Engyn
