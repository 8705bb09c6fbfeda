#pragma once
#include "platform/engyn/controls/Selectable.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace Engyn {

// A value between a minimum and a maximum, shown by the anchors of a fill and a handle
// rectangle; a press or a drag on the slider sets the value at the pointer.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  ENGYN_TYPE(Slider, (Selectable))
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  using SliderEvent = PersistentEvent<float>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_FillRect", m_FillRect);
    v("m_HandleRect", m_HandleRect);
    v("m_Direction", m_Direction);
    v("m_MinValue", m_MinValue);
    v("m_MaxValue", m_MaxValue);
    v("m_WholeNumbers", m_WholeNumbers);
    v("m_Value", m_Value);
    v("m_OnValueChanged", m_OnValueChanged);
  }

  float MinValue() const { return m_MinValue; }
  void SetMinValue(float v);
  float MaxValue() const { return m_MaxValue; }
  void SetMaxValue(float v);
  bool WholeNumbers() const { return m_WholeNumbers; }
  void SetWholeNumbers(bool v);
  Direction SlideDirection() const { return m_Direction; }
  void SetSlideDirection(Direction d);
  const Ref<RectTransform>& FillRect() const { return m_FillRect; }
  void SetFillRect(const Ref<RectTransform>& r);
  const Ref<RectTransform>& HandleRect() const { return m_HandleRect; }
  void SetHandleRect(const Ref<RectTransform>& r);

  // Clamped to the range and, with whole numbers, rounded.
  float Value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0 at the minimum, 1 at the maximum; 0 when the two are equal.
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  SliderEvent& OnValueChanged() { return m_OnValueChanged; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

 private:
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int AxisIndex() const;
  bool ReverseValue() const;
  RectTransform* ClickRect() const;

  Ref<RectTransform> m_FillRect;
  Ref<RectTransform> m_HandleRect;
  Direction m_Direction = Direction::LeftToRight;
  float m_MinValue = 0.f;
  float m_MaxValue = 1.f;
  bool m_WholeNumbers = false;
  float m_Value = 0.f;
  SliderEvent m_OnValueChanged;

  Vector2 _offset;
};
std::span<const EnumName> EngynEnumNames(Slider::Direction*);

}  // namespace Engyn
