/*
 * Turns pinch events from the gesture service into a target zoom and eases the content's scale
 * toward it. A pinch start records the distance and zoom and moves the pivot under the fingers;
 * later pinch events only change the target, and Update does the scaling frame by frame. The
 * pinching flag links the two sides: while it is set, the scroll view's own position changes are
 * dropped.
 */
#include "framework/gui/PinchableScrollRect.hpp"

#include <algorithm>
#include <limits>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::UIComponents {

std::span<const Engyn::EnumName> EngynEnumNames(PinchableScrollRect::PinchPivotMode*) {
  static const Engyn::EnumName names[] = {{"CENTER", 0}, {"ORIGIN", 1}};
  return names;
}

void PinchableScrollRect::Start() {
  try {
    _gestureDetector = Dependency::Services::Resolve<GestureDetector::IGestureDetector>();
  } catch (const Engyn::InvalidOperationError&) {
    // A missing service is not fatal: the view still scrolls, but no pinch reaches it.
    _gestureDetector = nullptr;
  }
  if (!_gestureDetector) {
    Base::Log::e(MissingDetectorText);
    return;
  }
  // The handlers hold weak references, so the detector's subscriptions do not keep this view
  // alive.
  Engyn::WeakRef<PinchableScrollRect> self(Engyn::Ref<PinchableScrollRect>(this));
  _pinchStart = _gestureDetector->OnPinchStart().Subscribe([self](Engyn::Vector2 a, Engyn::Vector2 b) {
    if (auto view = self.Lock()) view->OnPinchStart(a, b);
  });
  _pinch = _gestureDetector->OnPinch().Subscribe([self](Engyn::Vector2 a, Engyn::Vector2 b) {
    if (auto view = self.Lock()) view->OnPinch(a, b);
  });
  _pinchEnd = _gestureDetector->OnPinchEnd().Subscribe([self] {
    if (auto view = self.Lock()) view->OnPinchEnd();
  });
}

void PinchableScrollRect::OnDestroy() {
  _pinchStart.Reset();
  _pinch.Reset();
  _pinchEnd.Reset();
}

void PinchableScrollRect::OnDisable() {
  ScrollView::OnDisable();
  // Clears a pinch cut short by disabling; a flag left set would keep blocking
  // SetContentAnchoredPosition.
  OnDisabled();
}

const Engyn::Ref<Engyn::Camera>& PinchableScrollRect::Camera() {
  // The flag, not the camera, marks the search as done, so a null result is remembered too and the
  // canvas is not searched for again.
  if (!_cameraLooked) {
    _cameraLooked = true;
    if (Engyn::Ref<Engyn::Canvas> canvas = GetSceneObject().GetComponentInParent<Engyn::Canvas>(true))
      _camera = canvas->WorldCamera();
  }
  return _camera;
}

float PinchableScrollRect::Distance(Engyn::Vector2 pos1, Engyn::Vector2 pos2) const {
  const Engyn::Ref<Engyn::RectTransform>& rect = Content();
  if (!rect) return 0.f;
  Engyn::Vector2 a, b;
  Engyn::RectUtil::ScreenPointToLocalPointInRectangle(*rect, pos1, nullptr, a);
  Engyn::RectUtil::ScreenPointToLocalPointInRectangle(*rect, pos2, nullptr, b);
  return Engyn::Vector2::Distance(a, b);
}

void PinchableScrollRect::OnPinchStart(Engyn::Vector2 pos1, Engyn::Vector2 pos2) {
  // Only the first finger has to lie inside the safe area.
  if (!IsActiveAndEnabled() || !Engyn::Screen::safeArea().Contains(pos1)) return;
  const Engyn::Ref<Engyn::RectTransform>& rect = Content();
  if (!rect) return;
  _isPinching = true;
  _startPinchZoom = _currentZoom;
  // Local distance shrinks as the content grows, so multiplying by the scale gives a measure that
  // does not depend on the current zoom.
  _startPinchDist = Distance(pos1, pos2) * rect->LocalScale().x;
  if (PinchPivot == PinchPivotMode::ORIGIN) {
    SetPivot(pos1);
  } else if (PinchPivot == PinchPivotMode::CENTER) {
    SetPivot({(pos1.x + pos2.x) * 0.5f, (pos1.y + pos2.y) * 0.5f});
  }
}

void PinchableScrollRect::OnPinch(Engyn::Vector2 pos1, Engyn::Vector2 pos2) {
  if (!_isPinching) return;
  // Both fingers started on one point: no ratio to zoom by (it would be infinite or NaN).
  if (!(_startPinchDist >= MinStartPinchDistance)) return;
  const Engyn::Ref<Engyn::RectTransform>& rect = Content();
  if (!rect) return;
  // The zoom is relative to the pinch start: fingers going from 200 to 300 with a start zoom of 1
  // give 1.5. Clamping comes last, so with the default limits a result of 2.4 becomes 2.
  const float zoom = Distance(pos1, pos2) * rect->LocalScale().x / _startPinchDist * _startPinchZoom;
  _currentZoom = std::clamp(zoom, _minZoom, _maxZoom);
}

void PinchableScrollRect::SetPivot(Engyn::Vector2 screenPoint) {
  const Engyn::Ref<Engyn::RectTransform>& rect = Content();
  if (!rect) return;
  const Engyn::Rect local = rect->GetRect();
  const Engyn::Vector2 size{local.width, local.height};
  // A content without area has no pivot to move to.
  if (size.x == 0.f || size.y == 0.f) return;
  Engyn::Vector2 l;
  const Engyn::Ref<Engyn::Camera>& camera = Camera();
  Engyn::RectUtil::ScreenPointToLocalPointInRectangle(*rect, screenPoint, camera ? camera.Get() : nullptr, l);
  const Engyn::Vector2 oldPivot = rect->Pivot();
  // The local point is measured from the old pivot. With a width of 200, a pivot of 0.5 and a
  // point at 50, the new pivot is (100 + 50) / 200 = 0.75.
  const Engyn::Vector2 newPivot{(oldPivot.x * size.x + l.x) / size.x, (oldPivot.y * size.y + l.y) / size.y};
  const float scale = rect->LocalScale().x;
  // Changing the pivot alone would move the content, so the position makes up for it. In the same
  // example at scale 1 the shift is -50, and subtracting it moves the position by +50.
  const Engyn::Vector3 shift{(oldPivot.x - newPivot.x) * size.x * scale,
                             (oldPivot.y - newPivot.y) * size.y * scale, 0.f};
  rect->SetPivot(newPivot);
  const Engyn::Vector3 p = rect->LocalPosition();
  rect->SetLocalPosition({p.x - shift.x, p.y - shift.y, p.z - shift.z});
}

void PinchableScrollRect::Update() {
  const Engyn::Ref<Engyn::RectTransform>& rect = Content();
  if (!rect) return;
  const float zoom = _currentZoom;
  // The tolerance is the smallest positive float, so easing goes on until the scale practically
  // equals the target. Tagged children are eased only in these same frames.
  if (std::abs(rect->LocalScale().x - zoom) <= std::numeric_limits<float>::denorm_min()) return;
  // At the default speed of 10, a 0.02 s frame covers a fifth of the remaining gap, taking a scale
  // of 1 with target 2 to 1.2.
  const float t = _zoomLerpSpeed * Engyn::Time::deltaTime();
  rect->SetLocalScale(Engyn::Vector3::Lerp(rect->LocalScale(), {zoom, zoom, zoom}, t));
  if (!_doNotScaleChildren) return;
  const float inverse = 1.f / zoom;
  for (const auto& child : rect->Children()) {
    if (child->IsDestroyed() || !child->CompareTag(NotScalableTag)) continue;
    Engyn::Transform& t2 = child->GetTransform();
    t2.SetLocalScale(Engyn::Vector3::Lerp(t2.LocalScale(), {inverse, inverse, inverse}, t));
  }
}

void PinchableScrollRect::SetContentAnchoredPosition(Engyn::Vector2 position) {
  if (_isPinching) return;
  ScrollView::SetContentAnchoredPosition(position);
}

}  // namespace Lanternfold::UIComponents
