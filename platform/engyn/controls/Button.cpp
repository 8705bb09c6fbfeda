#include "platform/engyn/controls/Button.hpp"

#include "platform/engyn/events/EventData.hpp"

namespace Engyn {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Listeners may destroy the button: the event walks a snapshot of both lists.
  m_OnClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
}

}  // namespace Engyn
