/*
 * Three routes lead to m_OnClick.Invoke: a pointer click, a submit, and Press, which is registered
 * by name in Methods. Listeners attach through OnClick(), which hands out the event itself.
 */
#pragma once
#include "platform/engyn/controls/Selectable.hpp"
#include "platform/engyn/core/PersistentEvent.hpp"

namespace Engyn {

// Raises onClick on a left-button click or a submit, while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  ENGYN_TYPE(Button, (Selectable))
 public:
  using ButtonClickedEvent = PersistentEvent<>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("onClick", m_OnClick);
  }
  template <class M>
  static void Methods(M& m) {
    m("Press", &Button::Press);
  }

  ButtonClickedEvent& OnClick() { return m_OnClick; }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  // Checks the active and interactable state itself, unlike the two handlers.
  void Press();
  ButtonClickedEvent m_OnClick;
};

}  // namespace Engyn
