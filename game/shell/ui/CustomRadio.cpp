/*
 * Switches a group of radios so that selecting one turns the others off. Awake collects the other
 * radios found under the same parent and applies the initial state; a click runs OnSelected, which
 * deselects the others and then raises OnActivated. OnDeselected changes its own state and look
 * without calling back, so the group cannot loop.
 */
#include "game/shell/ui/CustomRadio.hpp"

#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void CustomRadio::Awake() {
  if (_button) _button->OnClick().AddListener(Engyn::Action<>::Bind(this, &CustomRadio::OnSelected));
  _otherCustomRadios.clear();
  if (Engyn::Transform* parent = GetTransform().Parent())
    for (const auto& radio : parent->GetSceneObject().GetComponentsInChildren<CustomRadio>())
      if (radio.Get() != this) _otherCustomRadios.emplace_back(radio);
  if (!_isOn) {
    OnDeselected();
    return;
  }
  // When several are marked on, the first to wake clears the flags of the rest, which then take
  // the off look in their own Awake.
  for (const auto& weak : _otherCustomRadios)
    if (Engyn::Ref<CustomRadio> other = weak.Lock()) other->_isOn = false;
  if (_button) _button->OnClick().Invoke();
  OnSelected();
}

void CustomRadio::ApplyLook(const Engyn::Color MutableElements::*color,
                            const Engyn::Ref<Engyn::Sprite> MutableElements::*sprite) {
  for (const auto& element : _mutableElements) {
    if (!element._element) continue;
    Engyn::SceneObject& object = element._element->GetSceneObject();
    for (const auto& label : object.GetComponents<Engyn::TextLabel>()) label->SetColor(element.*color);
    for (const auto& image : object.GetComponents<Engyn::Image>()) {
      image->SetColor(element.*color);
      // Without a sprite for this state the image keeps its current one and changes colour alone.
      if (element.*sprite) image->SetSprite(element.*sprite);
    }
  }
}

void CustomRadio::OnSelected() {
  _isOn = true;
  ApplyLook(&MutableElements::_onColor, &MutableElements::_onSprite);
  for (const auto& weak : _otherCustomRadios)
    if (Engyn::Ref<CustomRadio> other = weak.Lock()) other->OnDeselected();
  // Raised last, so handlers find the other radios already off.
  OnActivated.Raise(*this);
}

void CustomRadio::OnDeselected() {
  _isOn = false;
  ApplyLook(&MutableElements::_offColor, &MutableElements::_offSprite);
}
