/*
 * Turns drags, wheel input and leftover velocity into changes of the content's anchored position.
 * The pointer handlers move the content as events arrive; LateUpdate then runs the elastic spring,
 * the inertia and the velocity estimate once a frame, and raises the value-changed event when
 * something differs from what UpdatePrevData stored. Moves pass through
 * SetContentAnchoredPosition, which drops the axes that are switched off. CalculateOffset and the
 * per-axis NormalizedPosition read the cached bounds as they stand, so UpdateBounds has to run
 * before them.
 */
#include "platform/engyn/controls/ScrollView.hpp"

#include <cmath>

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/core/Matrix4x4.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

namespace {
constexpr EnumName kMovementNames[] = {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};

// How far an elastic edge follows a pull past it: less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  if (!(viewSize > 0.f)) return 0.f;
  // The result approaches viewSize but never reaches it: with a view of 100, a pull of 100 gives
  // about 35.5 and a pull of 1000 about 84.6.
  return (1.f - 1.f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.f)) * viewSize *
         Mathf::Sign(overStretching);
}
}  // namespace

std::span<const EnumName> EngynEnumNames(ScrollView::MovementType*) {
  return kMovementNames;
}

// Null when there is no viewport and the object's own transform is not a RectTransform; the bounds
// methods test for that.
RectTransform* ScrollView::ViewRect() const {
  if (m_Viewport) return m_Viewport.Get();
  return dynamic_cast<RectTransform*>(&GetSceneObject().GetTransform());
}

bool ScrollView::Usable(const PointerEventData& eventData) const {
  return eventData.button == InputButton::Left && IsActiveAndEnabled() && m_Content;
}

void ScrollView::OnEnable() {
  UpdateBounds();
  // Taking the current state as the previous one keeps the next LateUpdate from reporting a change
  // that nobody made.
  UpdatePrevData();
}

void ScrollView::OnDisable() {
  _dragging = false;
  _scrolling = false;
  _velocity = Vector2::zero();
}

ScrollView::Bounds ScrollView::GetBounds() const {
  RectTransform* view = ViewRect();
  if (!m_Content || !view) return {};
  // Inverted infinite limits let the first corner set both ends. All four corners are needed
  // because rotated content has no fixed lowest or highest corner.
  Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
  // One inverse for the four corners (InverseTransformPoint would make it for each).
  const Matrix4x4 toView = view->WorldToLocalMatrix();
  for (const Vector3& w : m_Content->GetWorldCorners()) {
    Vector3 p = toView.MultiplyPoint3x4(w);
    lo = {std::fmin(lo.x, p.x), std::fmin(lo.y, p.y)};
    hi = {std::fmax(hi.x, p.x), std::fmax(hi.y, p.y)};
  }
  return {lo, hi};
}

void ScrollView::UpdateBounds() {
  RectTransform* view = ViewRect();
  if (!view) return;
  Rect r = view->GetRect();
  _viewBounds = {r.min(), r.max()};
  _contentBounds = GetBounds();
  if (!m_Content) return;
  // Content smaller than the view is taken as the view's size, placed by the content's pivot,
  // so it stays where its pivot puts it.
  Vector2 size = _contentBounds.size(), center = (_contentBounds.min + _contentBounds.max) * 0.5f;
  Vector2 pivot = m_Content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = _viewBounds.size()[axis] - size[axis];
    if (excess > 0.f) {
      // View 0..100, content 60..100 with pivot 1: excess is 60, the centre goes from 80 to 50 and
      // the bounds become 0..100, so CalculateOffset finds no gap to close.
      center[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = _viewBounds.size()[axis];
    }
  }
  _contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction to add after a move by `delta` so that no gap shows at an edge. With view
// 0..100 and content 0..300, a delta of 20 on x gives -20, and -250 gives +50. Bounds from
// UpdateBounds are at least as large as the view, so at most one edge per axis can be inside it.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (m_MovementType == MovementType::Unrestricted) return offset;
  Vector2 lo = _contentBounds.min, hi = _contentBounds.max;
  if (m_Horizontal) {
    lo.x += delta.x;
    hi.x += delta.x;
    if (lo.x > _viewBounds.min.x)
      offset.x = _viewBounds.min.x - lo.x;
    else if (hi.x < _viewBounds.max.x)
      offset.x = _viewBounds.max.x - hi.x;
  }
  if (m_Vertical) {
    lo.y += delta.y;
    hi.y += delta.y;
    if (hi.y < _viewBounds.max.y)
      offset.y = _viewBounds.max.y - hi.y;
    else if (lo.y > _viewBounds.min.y)
      offset.y = _viewBounds.min.y - lo.y;
  }
  return offset;
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  if (!m_Content) return;
  Vector2 current = m_Content->AnchoredPosition();
  if (!m_Horizontal) position.x = current.x;
  if (!m_Vertical) position.y = current.y;
  if (position != current) {
    m_Content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // A left press stops gliding content even when no drag follows.
  _velocity = Vector2::zero();
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
  if (!Usable(eventData)) return;
  UpdateBounds();
  _pointerStartLocalCursor = Vector2::zero();
  RectUtil::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position, eventData.PressEventCamera(),
                                               _pointerStartLocalCursor);
  _contentStartPosition = m_Content->AnchoredPosition();
  _dragging = true;
}

void ScrollView::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // Usable is not asked here, so a drag also ends when the content has gone in the meantime.
  _dragging = false;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
  if (!_dragging || !Usable(eventData)) return;
  Vector2 localCursor;
  if (!RectUtil::ScreenPointToLocalPointInRectangle(*ViewRect(), eventData.position,
                                                    eventData.PressEventCamera(), localCursor))
    return;
  UpdateBounds();
  // Measured from the drag's start, not from the last event, so the elastic correction below does
  // not build up from one event to the next.
  Vector2 position = _contentStartPosition + (localCursor - _pointerStartLocalCursor);
  Vector2 offset = CalculateOffset(position - m_Content->AnchoredPosition());
  position += offset;
  // The offset has just put the content exactly on its edge; elastic movement gives part of the
  // pull back. Pulled 100 past the edge of a view of 100, it shows about 35.5 past it.
  if (m_MovementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0.f) position[axis] -= RubberDelta(offset[axis], _viewBounds.size()[axis]);
  }
  SetContentAnchoredPosition(position);
}

void ScrollView::OnScroll(PointerEventData& eventData) {
  if (!IsActiveAndEnabled() || !m_Content) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // The wheel turned away from the user moves the content down, towards its top.
  delta.y *= -1.f;
  if (m_Vertical && !m_Horizontal) {
    // A view that scrolls one way takes the stronger wheel axis, so a sideways wheel still moves a
    // vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.f;
  }
  if (m_Horizontal && !m_Vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.f;
  }
  if (eventData.IsScrolling()) _scrolling = true;
  Vector2 position = m_Content->AnchoredPosition() + delta * m_ScrollSensitivity;
  // Only clamped movement is corrected here; elastic content may pass its edge and is brought back
  // by LateUpdate.
  if (m_MovementType == MovementType::Clamped)
    position += CalculateOffset(position - m_Content->AnchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollView::LateUpdate() {
  if (!m_Content) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(Vector2::zero());
  // A frame without time (the first one, or a paused clock) moves nothing and says nothing
  // about speed: both steps divide by it.
  if (dt > 0.f && !_dragging && (offset != Vector2::zero() || _velocity != Vector2::zero())) {
    Vector2 position = m_Content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (m_MovementType == MovementType::Elastic && offset[axis] != 0.f) {
        float speed = _velocity[axis];
        float smoothTime = _scrolling ? m_Elasticity * 3.f : m_Elasticity;
        position[axis] =
            Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime, dt);
        // Speeds under one unit per second are dropped, so the movement comes to an end.
        if (std::fabs(speed) < 1.f) speed = 0.f;
        _velocity[axis] = speed;
      } else if (m_Inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.135,
        // a speed of 1000 falls to 135 in a second.
        _velocity[axis] *= std::pow(m_DecelerationRate, dt);
        if (std::fabs(_velocity[axis]) < 1.f) _velocity[axis] = 0.f;
        position[axis] += _velocity[axis] * dt;
      } else {
        _velocity[axis] = 0.f;
      }
    }
    if (m_MovementType == MovementType::Clamped) {
      offset = CalculateOffset(position - m_Content->AnchoredPosition());
      position += offset;
    }
    SetContentAnchoredPosition(position);
  }
  if (_dragging && m_Inertia && dt > 0.f) {
    Vector2 newVelocity = (m_Content->AnchoredPosition() - _prevPosition) * (1.f / dt);
    // Blending smooths uneven pointer steps: 10 units in 0.02 s is 500 per second, and at weight
    // 0.2 a resting velocity becomes 100. This has to precede UpdatePrevData, which would make the
    // difference zero.
    _velocity = Vector2::Lerp(_velocity, newVelocity, dt * 10.f);
  }
  if (_viewBounds != _prevViewBounds || _contentBounds != _prevContentBounds ||
      m_Content->AnchoredPosition() != _prevPosition) {
    // Stored before the event is raised, so a move made by a listener is noticed in the next
    // frame.
    UpdatePrevData();
    // The bounds are current here (every move above updated them).
    m_OnValueChanged.Invoke(Vector2{NormalizedPosition(0), NormalizedPosition(1)});
  }
  // Cleared only after the spring has read it, as wheel input triples the smoothing time for that
  // frame.
  _scrolling = false;
}

void ScrollView::UpdatePrevData() {
  _prevPosition = m_Content ? m_Content->AnchoredPosition() : Vector2::zero();
  _prevViewBounds = _viewBounds;
  _prevContentBounds = _contentBounds;
}

float ScrollView::NormalizedPosition(int axis) const {
  // Content that fits has no position to scroll to.
  float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
  if (!(hidden > 0.f)) return 0.f;
  // View 0..100 and content -50..250 leave 200 hidden, 50 of it before the view: 0.25.
  return (_viewBounds.min[axis] - _contentBounds.min[axis]) / hidden;
}

float ScrollView::HorizontalNormalizedPosition() const {
  // Refreshes the cached bounds from a const getter, so the answer also holds between frames.
  const_cast<ScrollView*>(this)->UpdateBounds();
  return NormalizedPosition(0);
}

float ScrollView::VerticalNormalizedPosition() const {
  const_cast<ScrollView*>(this)->UpdateBounds();
  return NormalizedPosition(1);
}

Vector2 ScrollView::NormalizedPosition() const {
  const_cast<ScrollView*>(this)->UpdateBounds();
  return {NormalizedPosition(0), NormalizedPosition(1)};
}

void ScrollView::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollView::SetNormalizedPosition(float value, int axis) {
  if (!m_Content) return;
  UpdateBounds();
  float hidden = _contentBounds.size()[axis] - _viewBounds.size()[axis];
  if (!(hidden > 0.f)) return;
  // The inverse of NormalizedPosition: for 0.75 with view 0..100 and content -50..250, the
  // content's start belongs at -150, a delta of -100. The value is not limited to 0..1.
  float delta = (_viewBounds.min[axis] - value * hidden) - _contentBounds.min[axis];
  if (std::fabs(delta) <= 0.01f) return;
  Vector2 position = m_Content->AnchoredPosition();
  position[axis] += delta;
  SetContentAnchoredPosition(position);
  // Without this, leftover speed would carry the content away from the position just set.
  _velocity[axis] = 0.f;
  UpdateBounds();
}

}  // namespace Engyn
