/*
 * Turns pointer, selection and move events into a control's state and shows that state as a colour
 * on its target graphic. The event handlers set or clear three flags, CurrentSelectionState ranks
 * them together with interactability, and DoStateTransition sets or fades the graphic to the
 * state's colour times the base colour. Enabling and disabling change the colour at once, other
 * changes may fade. The selection itself belongs to the EventSystem: _hasSelection mirrors it
 * through OnSelect and OnDeselect, and OnEnable reads it anew.
 */
#include "platform/engyn/controls/Selectable.hpp"

#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Graphic.hpp"

namespace Engyn {

namespace {
// The numbers repeat those of Navigation::Mode, which jump from 0 to 4, so a new mode needs an
// entry here as well.
constexpr EnumName kModeNames[] = {{"None", 0}, {"Explicit", 4}};
}

std::span<const EnumName> EngynEnumNames(Navigation::Mode*) {
  return kModeNames;
}

void Selectable::Awake() {
  if (!m_TargetGraphic) m_TargetGraphic = GetComponent<Graphic>();
  // Read before a transition writes to the graphic: a colour taken after that would already hold a
  // tint, and the next transition would tint it twice.
  if (m_TargetGraphic) _baseColor = m_TargetGraphic->GetColor();
}

void Selectable::OnEnable() {
  EventSystem* es = EventSystem::Current();
  // OnDisable cleared the flag and the selection may have changed meanwhile, so the event system
  // is asked.
  _hasSelection = es && es->CurrentSelectedObject() == Ref<SceneObject>(&GetSceneObject());
  DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
  _isPointerInside = _isPointerDown = _hasSelection = false;
  if (_tint) _tint->Kill();
  _tint.reset();
  // Normal is passed outright, because CurrentSelectionState would give Disabled for a control
  // that is not interactable.
  DoStateTransition(SelectionState::Normal, true);
}

void Selectable::SetInteractable(bool v) {
  if (m_Interactable == v) return;
  m_Interactable = v;
  // A control that is switched off gives up the selection. m_Interactable is already false here,
  // so a transition run during the deselection finds Disabled.
  if (!v) {
    EventSystem* es = EventSystem::Current();
    if (es && es->CurrentSelectedObject() == Ref<SceneObject>(&GetSceneObject()))
      es->SetSelectedObject(nullptr);
  }
  EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
  return m_Interactable && CanvasGroup::EffectiveInteractable(GetSceneObject());
}

void Selectable::SetColors(const ColorBlock& c) {
  m_Colors = c;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(const Ref<Graphic>& g) {
  m_TargetGraphic = g;
  if (m_TargetGraphic) _baseColor = m_TargetGraphic->GetColor();
  EvaluateAndTransitionToSelectionState();
}

// The first match wins, so the flags may overlap: a control both selected and hovered is Selected,
// and turns Highlighted once the selection leaves it.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (_isPointerDown) return SelectionState::Pressed;
  if (_hasSelection) return SelectionState::Selected;
  if (_isPointerInside) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
  // While inactive the graphic is left alone; OnEnable applies the state and colours it finds
  // then.
  if (!IsActiveAndEnabled()) return;
  DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (!m_TargetGraphic) return;
  Color c = m_Colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      c = m_Colors.normalColor;
      break;
    case SelectionState::Highlighted:
      c = m_Colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = m_Colors.pressedColor;
      break;
    case SelectionState::Selected:
      c = m_Colors.selectedColor;
      break;
    case SelectionState::Disabled:
      c = m_Colors.disabledColor;
      break;
  }
  c = _baseColor * c;  // the state tints the graphic's own colour, never replaces it
  bool fade = !instant && m_Colors.fadeDuration > 0.f;
  // Already fading to that colour, or showing it: a hover that changes no state starts nothing.
  if (fade && (_tint && _tint->IsActive() ? _tint->EndValue() == c : m_TargetGraphic->GetColor() == c))
    return;
  // The old tween has to stop first, or it would go on writing its own colour over the new one.
  if (_tint) _tint->Kill();
  _tint.reset();
  if (!fade) {
    m_TargetGraphic->SetColor(c);
    return;
  }
  _tint = tween::Color(*m_TargetGraphic, c, m_Colors.fadeDuration);
  _tint->SetEase(Ease::Linear);
  _tint->SetUpdate(true);  // controls answer at once, also while the game is paused
}

namespace {
// The pointer to member picks the direction, so the mode check is written once for the four
// finders. The result is null in mode None and for an unset neighbour.
Selectable* Neighbour(const Navigation& n, const Ref<Selectable> Navigation::*which) {
  if (n.mode != Navigation::Mode::Explicit) return nullptr;
  const Ref<Selectable>& s = n.*which;
  return s ? s.Get() : nullptr;
}
}  // namespace

Selectable* Selectable::FindSelectableOnLeft() const {
  return Neighbour(m_Navigation, &Navigation::selectOnLeft);
}
Selectable* Selectable::FindSelectableOnRight() const {
  return Neighbour(m_Navigation, &Navigation::selectOnRight);
}
Selectable* Selectable::FindSelectableOnUp() const {
  return Neighbour(m_Navigation, &Navigation::selectOnUp);
}
Selectable* Selectable::FindSelectableOnDown() const {
  return Neighbour(m_Navigation, &Navigation::selectOnDown);
}

void Selectable::Select() {
  EventSystem* es = EventSystem::Current();
  // A select made from within a selection change is dropped instead of nested.
  if (!es || es->AlreadySelecting()) return;
  es->SetSelectedObject(Ref<SceneObject>(&GetSceneObject()));
}

void Selectable::OnPointerEnter(PointerEventData&) {
  _isPointerInside = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  _isPointerInside = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // Mode None also keeps a press from selecting the control; it still shows as Pressed below.
  if (IsInteractable() && m_Navigation.mode != Navigation::Mode::None) {
    if (EventSystem* es = eventData.GetEventSystem())
      es->SetSelectedObject(Ref<SceneObject>(&GetSceneObject()), &eventData);
  }
  _isPointerDown = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  // Matches the test in OnPointerDown, so releasing another button does not end a left press.
  if (eventData.button != InputButton::Left) return;
  _isPointerDown = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
  _hasSelection = true;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
  _hasSelection = false;
  EvaluateAndTransitionToSelectionState();
}

void Selectable::OnMove(AxisEventData& eventData) {
  Selectable* next = nullptr;
  switch (eventData.moveDir) {
    case MoveDirection::Left:
      next = FindSelectableOnLeft();
      break;
    case MoveDirection::Right:
      next = FindSelectableOnRight();
      break;
    case MoveDirection::Up:
      next = FindSelectableOnUp();
      break;
    case MoveDirection::Down:
      next = FindSelectableOnDown();
      break;
    case MoveDirection::None:
      break;
  }
  // An unusable neighbour is not skipped in favour of the one behind it: the selection stays and
  // the event is left unused.
  if (!next || !next->IsActiveAndEnabled() || !next->IsInteractable()) return;
  eventData.Use();
  if (EventSystem* es = eventData.GetEventSystem())
    es->SetSelectedObject(Ref<SceneObject>(&next->GetSceneObject()), &eventData);
}

}  // namespace Engyn
