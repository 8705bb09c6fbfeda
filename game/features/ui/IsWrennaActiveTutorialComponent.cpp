#include "game/features/ui/IsWrennaActiveTutorialComponent.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/StackNode.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/MainMenuController.hpp"

void IsWrennaActiveTutorialComponent::Start() {
  if (!_given) {
    // The tutorial framework makes its components by type, out of the container's reach.
    using Lanternfold::Dependency::Services;
    _services.Wrenna = Services::Find<WrennaFeature>();
    _services.ScheduleManager = Services::Find<FeatureScheduleManager<WrennaFeature>>();
    _services.Stack = Services::Find<Lanternfold::GUIControl::UIStackController>();
  }
  if (!_services.Wrenna || !_services.ScheduleManager) {
    Lanternfold::Base::Log::e(kNotInstalledText);
    return;
  }
  if (TitleButtonsReady()) {
    CheckTutorialStart();
    return;
  }
  _sideButtonsReady.Reset();
  _sideButtonsReady = TitleSideButtons::OnSideButtonReadyStatic().Subscribe(
      Engyn::Action<>::Bind(this, &IsWrennaActiveTutorialComponent::CheckTutorialStart));
}

bool IsWrennaActiveTutorialComponent::TitleButtonsReady() const {
  if (!_services.Stack) return false;
  for (const auto& node : _services.Stack->Stack()) {
    auto* title =
        node && node->Controller ? dynamic_cast<MainMenuController*>(node->Controller.Get()) : nullptr;
    if (title && title->SideButtons.ButtonsReady()) return true;
  }
  return false;
}

void IsWrennaActiveTutorialComponent::CheckTutorialStart() {
  const auto& feature = _services.Wrenna;
  const auto& schedule = _services.ScheduleManager;
  if (!feature || !schedule || !feature->IsActive() || !feature->IsUnlocked() ||
      !schedule->IsScheduleRunning())
    return;
  _completed = true;
  _sideButtonsReady.Reset();
}
