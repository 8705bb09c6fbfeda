#pragma once
#include "platform/engyn/core/PersistentEvent.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace Engyn {

// Moves its content inside a viewport by drags and the wheel, with inertia and elastic or
// clamped limits. Positions are the content's anchored position; bounds are taken in the
// viewport's space.
class ScrollView : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENGYN_TYPE(ScrollView, (Behaviour))
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  using ScrollEvent = PersistentEvent<Vector2>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_Content", m_Content);
    v("m_Horizontal", m_Horizontal);
    v("m_Vertical", m_Vertical);
    v("m_MovementType", m_MovementType);
    v("m_Elasticity", m_Elasticity);
    v("m_Inertia", m_Inertia);
    v("m_DecelerationRate", m_DecelerationRate);
    v("m_ScrollSensitivity", m_ScrollSensitivity);
    v("m_Viewport", m_Viewport);
    v("m_OnValueChanged", m_OnValueChanged);
  }

  // The data files keep the stored names above; the movement type's accessors are Movement(),
  // as MovementType names the enumeration.
  const Ref<RectTransform>& Content() const { return m_Content; }
  void SetContent(const Ref<RectTransform>& c) { m_Content = c; }
  const Ref<RectTransform>& Viewport() const { return m_Viewport; }
  void SetViewport(const Ref<RectTransform>& v) { m_Viewport = v; }
  bool Horizontal() const { return m_Horizontal; }
  void SetHorizontal(bool v) { m_Horizontal = v; }
  bool Vertical() const { return m_Vertical; }
  void SetVertical(bool v) { m_Vertical = v; }
  MovementType Movement() const { return m_MovementType; }
  void SetMovement(MovementType t) { m_MovementType = t; }
  float Elasticity() const { return m_Elasticity; }
  void SetElasticity(float v) { m_Elasticity = v; }
  bool Inertia() const { return m_Inertia; }
  void SetInertia(bool v) { m_Inertia = v; }
  float DecelerationRate() const { return m_DecelerationRate; }
  void SetDecelerationRate(float v) { m_DecelerationRate = v; }
  float ScrollSensitivity() const { return m_ScrollSensitivity; }
  void SetScrollSensitivity(float v) { m_ScrollSensitivity = v; }
  Vector2 Velocity() const { return _velocity; }
  void SetVelocity(Vector2 v) { _velocity = v; }
  ScrollEvent& OnValueChanged() { return m_OnValueChanged; }

  // 0 to 1 per axis: 0 shows the content's left or bottom edge, 1 its right or top edge. An
  // axis whose content is not larger than the viewport answers 0 and does not move.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 v);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  void StopMovement() { _velocity = Vector2::zero(); }
  // The viewport, or the view's own rectangle without one.
  RectTransform* ViewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  // Stops the movement; subclasses extending it call this.
  void OnDisable() override;
  void LateUpdate() override;
  // Every move of the content goes through here; a subclass may refuse it.
  virtual void SetContentAnchoredPosition(Vector2 position);

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds();
  Bounds GetBounds() const;
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetNormalizedPosition(float value, int axis);
  float NormalizedPosition(int axis) const;
  void UpdatePrevData();
  bool Usable(const PointerEventData& eventData) const;

  Ref<RectTransform> m_Content;
  bool m_Horizontal = true;
  bool m_Vertical = true;
  MovementType m_MovementType = MovementType::Elastic;
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;
  float m_ScrollSensitivity = 1.f;
  Ref<RectTransform> m_Viewport;
  ScrollEvent m_OnValueChanged;

  Vector2 _pointerStartLocalCursor;
  Vector2 _contentStartPosition;
  Bounds _viewBounds, _contentBounds, _prevViewBounds, _prevContentBounds;
  Vector2 _prevPosition;
  Vector2 _velocity;
  bool _dragging = false;
  bool _scrolling = false;
};
std::span<const EnumName> EngynEnumNames(ScrollView::MovementType*);

}  // namespace Engyn
