/*
 * Keeps a list of registered toggles and turns the others off when one goes on. Toggle and group
 * call each other: Toggle::Set stores its new state and then calls NotifyToggleOn, which calls Set
 * on the other toggles. This ends because those are going off, and Set ignores a state already
 * held.
 */
#include "platform/engyn/controls/ToggleGroup.hpp"

#include <algorithm>

#include "platform/engyn/controls/Toggle.hpp"

namespace Engyn {

void ToggleGroup::Start() {
  EnsureValidState();
}

void ToggleGroup::OnEnable() {
  EnsureValidState();
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  Ref<Toggle> t(&toggle);
  if (std::find(_toggles.begin(), _toggles.end(), t) == _toggles.end()) _toggles.push_back(t);
  // A group that allows no switch-off starts with one toggle on.
  if (!m_AllowSwitchOff && !AnyTogglesOn()) {
    toggle.SetIsOnWithoutNotify(true);
    // Turning the toggle on notifies the group only while both are active, so it is done here for
    // the other cases.
    NotifyToggleOn(toggle);
  }
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  Ref<Toggle> t(&toggle);
  _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), t), _toggles.end());
}

// The toggle must already be on. Without switch-off, Toggle::Set turns a toggle back on when it
// finds none on in the group, so the others could not go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // The callbacks may change the group: walk a copy.
  std::vector<Ref<Toggle>> toggles = _toggles;
  for (Ref<Toggle>& t : toggles) {
    if (!t || t.Get() == &toggle) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::EnsureValidState() {
  if (!m_AllowSwitchOff && !AnyTogglesOn() && !_toggles.empty()) {
    _toggles.front()->SetIsOn(true);
    NotifyToggleOn(*_toggles.front());
  }
  // Data may load several toggles as on; the earliest in registration order stays.
  std::vector<Ref<Toggle>> on = ActiveToggles();
  if (on.size() > 1) {
    Ref<Toggle> first = GetFirstActiveToggle();
    for (Ref<Toggle>& t : on)
      if (t != first) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(_toggles.begin(), _toggles.end(), [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
  std::vector<Ref<Toggle>> on;
  for (const Ref<Toggle>& t : _toggles)
    if (t && t->IsOn()) on.push_back(t);
  return on;
}

Ref<Toggle> ToggleGroup::GetFirstActiveToggle() const {
  for (const Ref<Toggle>& t : _toggles)
    if (t && t->IsOn()) return t;
  return {};
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = m_AllowSwitchOff;
  // Without this, Toggle::Set would turn the last toggle on again. The old setting returns at the
  // end, with the toggles left off.
  m_AllowSwitchOff = true;
  std::vector<Ref<Toggle>> toggles = _toggles;
  for (Ref<Toggle>& t : toggles) {
    if (!t) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  m_AllowSwitchOff = old;
}

}  // namespace Engyn
