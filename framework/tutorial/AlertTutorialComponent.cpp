#include "framework/tutorial/AlertTutorialComponent.hpp"

#include "framework/dependency/Services.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Tutorial {

AlertTutorialComponent::~AlertTutorialComponent() {
  if (_alert) _alert->Dispose();
}

void AlertTutorialComponent::Start() {
  if (_alert) return;
  // Components live in configuration data, which the container does not make.
  if (!_alertPrototype) _alertPrototype = Dependency::Services::Find<Alert::IAlertView>();
  if (!_alertPrototype) throw Engyn::InvalidOperationError("Could not find alert view");
  _alert = _alertPrototype->Clone();
  _alert->SetTitle(_alertTitle);
  _alert->SetMessage(_alertMessage);
  _alert->SetInput(false);
  _alert->SetButtons({"Ok"});
  const int shown = ++_shownCount;
  // The alert is disposed with the component (destructor), so `this` outlives its answer.
  _alert->Show([this, shown](int32_t) {
    if (shown == _shownCount) _completed = true;
  });
}

void AlertTutorialComponent::Reset() {
  _completed = false;
  ++_shownCount;
  if (auto alert = std::exchange(_alert, nullptr)) alert->Dispose();
}

}  // namespace Lanternfold::Tutorial
