#pragma once
#include <memory>
#include <span>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/ui/Graphic.hpp"
namespace Engyn::tween {
template <class T>
class Tweener;
}

namespace Engyn {

// The colours a control's target graphic takes in each state, and the fade between them
// (seconds of unscaled time; 0 changes at once).
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float fadeDuration = 0.1f;

  template <class V>
  void Fields(V& v) {
    v("normalColor", normalColor);
    v("highlightedColor", highlightedColor);
    v("pressedColor", pressedColor);
    v("selectedColor", selectedColor);
    v("disabledColor", disabledColor);
    v("fadeDuration", fadeDuration);
  }
};

// Where a move event takes the selection: nowhere, or to the neighbours set here.
struct Navigation {
  enum class Mode { None = 0, Explicit = 4 };
  Mode mode = Mode::Explicit;
  Ref<class Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;

  template <class V>
  void Fields(V& v) {
    v("mode", mode);
    v("selectOnUp", selectOnUp);
    v("selectOnDown", selectOnDown);
    v("selectOnLeft", selectOnLeft);
    v("selectOnRight", selectOnRight);
  }
};
std::span<const EnumName> EngynEnumNames(Navigation::Mode*);

// The base of controls: interactable (also through the canvas groups above it), a colour tint
// of its target graphic by state, and navigation between controls.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler,
                   public IInputGate {
  ENGYN_TYPE(Selectable, (Behaviour))
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("m_Navigation", m_Navigation);
    v("m_Colors", m_Colors);
    v("m_TargetGraphic", m_TargetGraphic);
    v("m_Interactable", m_Interactable);
  }

  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool v);
  // Its own flag and every canvas group above it.
  bool IsInteractable() const;
  // Input that acts reaches it only while it is interactable.
  bool AcceptsInput() const override { return IsInteractable(); }
  const ColorBlock& Colors() const { return m_Colors; }
  void SetColors(const ColorBlock& c);
  const Navigation& NavigationSettings() const { return m_Navigation; }
  void SetNavigationSettings(const Navigation& n) { m_Navigation = n; }
  const Ref<Graphic>& TargetGraphic() const { return m_TargetGraphic; }
  void SetTargetGraphic(const Ref<Graphic>& g);
  SelectionState CurrentSelectionState() const;

  Selectable* FindSelectableOnLeft() const;
  Selectable* FindSelectableOnRight() const;
  Selectable* FindSelectableOnUp() const;
  Selectable* FindSelectableOnDown() const;
  void Select();

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnMove(AxisEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Tints the target graphic for the current state.
  virtual void DoStateTransition(SelectionState state, bool instant);
  void EvaluateAndTransitionToSelectionState();

  Navigation m_Navigation;
  ColorBlock m_Colors;
  Ref<Graphic> m_TargetGraphic;
  bool m_Interactable = true;

 private:
  bool _isPointerInside = false;
  bool _isPointerDown = false;
  bool _hasSelection = false;
  std::shared_ptr<tween::Tweener<Color>> _tint;
  Color _baseColor = Color::white();  // the target graphic's own colour, which the states tint
};

}  // namespace Engyn
