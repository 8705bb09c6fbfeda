#include "platform/engyn/controls/Toggle.hpp"

#include "platform/engyn/controls/ToggleGroup.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(m_Group, false);
  PlayEffect();
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

void Toggle::SetGroup(const Ref<ToggleGroup>& g) {
  SetToggleGroup(g, true);
  PlayEffect();
}

void Toggle::SetToggleGroup(const Ref<ToggleGroup>& g, bool setMemberValue) {
  if (m_Group) m_Group->UnregisterToggle(*this);
  // Only members that take part register; the field keeps the group either way.
  if (setMemberValue) m_Group = g;
  if (g && IsActiveAndEnabled()) g->RegisterToggle(*this);
  if (g && m_IsOn && IsActiveAndEnabled()) g->NotifyToggleOn(*this);
}

void Toggle::Set(bool v, bool notify) {
  if (m_IsOn == v) return;
  const bool was = m_IsOn;
  m_IsOn = v;
  if (m_Group && m_Group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    if (m_IsOn || (!m_Group->AnyTogglesOn() && !m_Group->AllowSwitchOff())) {
      m_IsOn = true;
      m_Group->NotifyToggleOn(*this, notify);
    }
  }
  PlayEffect();
  // A group that kept this toggle on changed nothing to tell.
  if (notify && m_IsOn != was) onValueChanged.Invoke(m_IsOn);
}

void Toggle::PlayEffect() {
  if (graphic) graphic->SetEnabled(m_IsOn);
}

// Events come through the executor, which has checked that the toggle takes input.
void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  SetIsOn(!m_IsOn);
}

void Toggle::OnSubmit(BaseEventData&) {
  SetIsOn(!m_IsOn);
}

}  // namespace Engyn
