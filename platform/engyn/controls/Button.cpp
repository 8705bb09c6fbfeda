#include "platform/engyn/controls/Button.hpp"

#include "platform/engyn/events/EventData.hpp"

namespace Engyn {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Listeners may destroy the button: the event walks a snapshot of both lists.
  m_OnClick.Invoke();
}

// Events come through the executor, which has checked that the button takes input.
void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  m_OnClick.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
  m_OnClick.Invoke();
}

}  // namespace Engyn
