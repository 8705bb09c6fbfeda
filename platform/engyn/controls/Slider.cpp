/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Pointer
 * input runs through UpdateDrag, which turns a screen position into a fraction of the track, then
 * through SetNormalizedValue to Set, where the value is clamped, stored, drawn and announced in
 * that order. Changes to the range or to whole numbers pass through Set too, so a value they alter
 * is also announced.
 */
#include "platform/engyn/controls/Slider.hpp"

#include <cmath>

#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace {
// The numbers repeat those of Slider::Direction and must change along with them.
constexpr EnumName kDirectionNames[] = {
    {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
}

std::span<const EnumName> EngynEnumNames(Slider::Direction*) {
  return kDirectionNames;
}

void Slider::SetMinValue(float v) {
  if (m_MinValue == v) return;
  m_MinValue = v;
  Set(m_Value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (m_MaxValue == v) return;
  m_MaxValue = v;
  Set(m_Value, true);
  // Needed even when Set returned early: with value 5, raising the maximum from 10 to 20 keeps the
  // value but moves the handle from 0.5 to 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  if (m_WholeNumbers == v) return;
  m_WholeNumbers = v;
  Set(m_Value, true);
  UpdateVisuals();
}

void Slider::SetSlideDirection(Direction d) {
  m_Direction = d;
  UpdateVisuals();
}

void Slider::SetFillRect(const Ref<RectTransform>& r) {
  m_FillRect = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(const Ref<RectTransform>& r) {
  m_HandleRect = r;
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  // A reversed range from data still yields a value inside it.
  float lo = std::fmin(m_MinValue, m_MaxValue), hi = std::fmax(m_MinValue, m_MaxValue);
  // NaN would fail the comparisons of a clamp, so it is sent to the lower end first.
  float r = std::isnan(v) ? lo : Mathf::Clamp(v, lo, hi);
  if (m_WholeNumbers) r = std::round(r);
  return r;
}

float Slider::Value() const {
  return ClampValue(m_Value);
}

float Slider::NormalizedValue() const {
  // An empty range has no position along it.
  if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0.f;
  // The limits keep their order here, so a reversed range works: from 10 to 0, value 2 gives (2 -
  // 10) / (0 - 10) = 0.8.
  return Mathf::Clamp01((Value() - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::SetNormalizedValue(float n) {
  SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, n));
}

void Slider::Set(float v, bool notify) {
  float next = ClampValue(v);
  // An unchanged value stops here, so a listener that sets the same value again does not loop.
  if (m_Value == next) return;
  m_Value = next;
  UpdateVisuals();
  if (notify) m_OnValueChanged.Invoke(next);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Stored directly rather than through Set: bringing a value from data into range calls no
  // listener.
  m_Value = ClampValue(m_Value);
  UpdateVisuals();
}

int Slider::AxisIndex() const {
  return (m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::ReverseValue() const {
  return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

// The fill stretches from the starting end to the value, while the handle has both anchors at it.
// For RightToLeft at 0.25 the fill spans 0.75 to 1 in x and the handle sits at 0.75; across the
// axis both cover 0 to 1.
void Slider::UpdateVisuals() {
  const int axis = AxisIndex();
  const float n = NormalizedValue();
  if (m_FillRect) {
    Vector2 anchorMin = Vector2::zero(), anchorMax{1.f, 1.f};
    if (ReverseValue())
      anchorMin[axis] = 1.f - n;
    else
      anchorMax[axis] = n;
    m_FillRect->SetAnchorMin(anchorMin);
    m_FillRect->SetAnchorMax(anchorMax);
  }
  if (m_HandleRect) {
    Vector2 anchorMin = Vector2::zero(), anchorMax{1.f, 1.f};
    anchorMin[axis] = anchorMax[axis] = ReverseValue() ? 1.f - n : n;
    m_HandleRect->SetAnchorMin(anchorMin);
    m_HandleRect->SetAnchorMax(anchorMax);
  }
}

RectTransform* Slider::ClickRect() const {
  // The area the handle or the fill moves in: their parent.
  for (const Ref<RectTransform>& r : {m_HandleRect, m_FillRect}) {
    if (!r) continue;
    if (Transform* p = r->Parent()) {
      if (auto* rect = dynamic_cast<RectTransform*>(p)) return rect;
    }
  }
  return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = ClickRect();
  if (!area) return;
  const int axis = AxisIndex();
  const Rect r = area->GetRect();
  // Written as a negation so that a NaN size is turned away along with zero, before the division
  // below.
  if (!(r.size()[axis] > 0.f)) return;
  Vector2 local;
  if (!RectUtil::ScreenPointToLocalPointInRectangle(*area, eventData.position, eventData.PressEventCamera(),
                                                    local))
    return;
  // Measured from the rectangle's own corner, less the grab offset. On a track 200 wide starting
  // at -100, a local x of 50 with offset 10 gives 140 / 200 = 0.7.
  local = local - r.position() - _offset;
  float t = Mathf::Clamp01(local[axis] / r.size()[axis]);
  SetNormalizedValue(ReverseValue() ? 1.f - t : t);
}

// Presses and drags come through the executor, which has checked that the slider takes input.
void Slider::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  Selectable::OnPointerDown(eventData);
  // Clears the grab point of an earlier press, which would otherwise shift this one. The offset
  // then holds for the drags that follow.
  _offset = Vector2::zero();
  // A press on the handle keeps the grab point under the pointer instead of jumping.
  if (m_HandleRect && RectUtil::RectangleContainsScreenPoint(*m_HandleRect, eventData.position,
                                                             eventData.EnterEventCamera())) {
    Vector2 local;
    if (RectUtil::ScreenPointToLocalPointInRectangle(*m_HandleRect, eventData.position,
                                                     eventData.PressEventCamera(), local))
      _offset = local - m_HandleRect->GetRect().center();
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  UpdateDrag(eventData);
}

}  // namespace Engyn
