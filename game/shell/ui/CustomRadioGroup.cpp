/*
 * Collects the radios below its object on waking and passes each activation on as one event. The
 * selection is not stored: every query walks the radios.
 */
#include "game/shell/ui/CustomRadioGroup.hpp"

#include "platform/engyn/scene/SceneObject.hpp"

void CustomRadioGroup::Awake() {
  _subscriptions.clear();
  _otherCustomRadios = GetSceneObject().GetComponentsInChildren<CustomRadio>();
  for (const auto& radio : _otherCustomRadios)
    _subscriptions.push_back(radio->OnActivated.Subscribe(Engyn::Action<CustomRadio&>::Keyed(
        this, "CustomRadioGroup", [this](CustomRadio&) { OnNewSelectedIndex.Raise(); })));
}

int CustomRadioGroup::SelectedIndex() const {
  for (size_t i = 0; i < _otherCustomRadios.size(); ++i)
    if (_otherCustomRadios[i] && _otherCustomRadios[i]->IsOn()) return static_cast<int>(i);
  return -1;
}

void CustomRadioGroup::SetSelectedIndex(int index) {
  // With three radios, -1 and 3 are refused, and choosing the current index again raises no second
  // event.
  if (index < 0 || index >= static_cast<int>(_otherCustomRadios.size()) || index == SelectedIndex()) return;
  if (const auto& radio = _otherCustomRadios[static_cast<size_t>(index)]) radio->OnSelected();
}
