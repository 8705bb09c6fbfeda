/*
 * Completes a tutorial's condition once the Wrenna event is active, unlocked and on schedule.
 * Start checks at once when the side buttons are already ready on the stack; otherwise it waits
 * for their ready event and checks at each one until a check passes.
 */
#include "game/features/ui/IsWrennaActiveTutorialComponent.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/MainMenuController.hpp"

void IsWrennaActiveTutorialComponent::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<IsWrennaActiveTutorialComponent>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&IsWrennaActiveTutorialComponent::_wrenna, OptionalDependency());
  d.Field(&IsWrennaActiveTutorialComponent::_scheduleManager, OptionalDependency());
  d.Field(&IsWrennaActiveTutorialComponent::_stack, OptionalDependency());
}

void IsWrennaActiveTutorialComponent::Start() {
  // The tutorial framework makes its components by type, out of the container's reach.
  if (!_given) Lanternfold::Dependency::Services::Inject(*this);
  if (!_wrenna || !_scheduleManager) {
    Lanternfold::Base::Log::e(kNotInstalledText);
    return;
  }
  if (MainMenuController::SideButtonsReadyOn(_stack.get())) {
    CheckTutorialStart();
    return;
  }
  _sideButtonsReady.Reset();
  _sideButtonsReady = TitleSideButtons::OnSideButtonReadyStatic().Subscribe(
      Engyn::Action<>::Bind(this, &IsWrennaActiveTutorialComponent::CheckTutorialStart));
}

void IsWrennaActiveTutorialComponent::CheckTutorialStart() {
  const auto& feature = _wrenna;
  const auto& schedule = _scheduleManager;
  // A failed check changes nothing and keeps the subscription, so the next buttons-ready event
  // tries again; only a passed check ends the waiting.
  if (!feature || !schedule || !feature->IsActive() || !feature->IsUnlocked() ||
      !schedule->IsScheduleRunning())
    return;
  _completed = true;
  _sideButtonsReady.Reset();
}
