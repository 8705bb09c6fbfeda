#include "game/level-editor/ui/ToggleColorController.hpp"

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ToggleColorController::Start() {
  // The toggle is its own object's: the template sets no reference to it.
  _toggle = GetSceneObject().GetComponent<Engyn::Toggle>();
  if (_toggle)
    _toggle->onValueChanged.AddListener(
        Engyn::Action<bool>::Bind(this, &ToggleColorController::OnToggleValueChanged));
}

void ToggleColorController::OnToggleValueChanged(bool isOn) {
  if (!_toggle) return;
  Engyn::ColorBlock colors = _toggle->Colors();
  colors.normalColor = isOn ? _onColor : _offColor;
  colors.highlightedColor = colors.normalColor;
  _toggle->SetColors(colors);
}
