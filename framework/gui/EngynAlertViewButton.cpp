/*
 * Forwards a click on the wrapped button as Clicked with the current Position; _listening keeps
 * the listener from being added twice and limits removal to one that was added.
 */
#include "framework/gui/EngynAlertViewButton.hpp"

namespace Lanternfold::Alert {

void EngynAlertViewButton::Start() {
  if (!button || _listening) return;
  button->OnClick().AddListener(Engyn::Action<>::Bind(this, &EngynAlertViewButton::OnClick));
  _listening = true;
}

void EngynAlertViewButton::OnDestroy() {
  if (_listening && button)
    button->OnClick().RemoveListener(Engyn::Action<>::Bind(this, &EngynAlertViewButton::OnClick));
  _listening = false;
}

void EngynAlertViewButton::OnClick() {
  _clicked.Raise(Position);
}

}  // namespace Lanternfold::Alert
