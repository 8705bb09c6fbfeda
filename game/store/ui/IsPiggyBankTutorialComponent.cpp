/*
 * Marks a tutorial condition as met once the title's side buttons are ready and the piggy bank
 * services agree. Start obtains the services if needed and subscribes; each later event runs the
 * check, which can set the flag but does not clear it.
 */
#include "game/store/ui/IsPiggyBankTutorialComponent.hpp"

#include "framework/dependency/Services.hpp"
#include "game/shell/ui/MainMenuParts.hpp"
#include "game/store/IPiggyBankFeatureStatus.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"

IsPiggyBankTutorialComponent::IsPiggyBankTutorialComponent(
    std::shared_ptr<IPiggyBankFeatureStatus> featureStatus,
    std::shared_ptr<IPiggyBankScheduleManager> scheduleManager)
    : _piggyBankFeatureStatus(std::move(featureStatus)),
      _piggyBankScheduleManager(std::move(scheduleManager)),
      _given(true) {}

void IsPiggyBankTutorialComponent::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<IsPiggyBankTutorialComponent>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // Both are optional, and a service left null simply keeps the condition unmet.
  d.Field(&IsPiggyBankTutorialComponent::_piggyBankFeatureStatus, OptionalDependency());
  d.Field(&IsPiggyBankTutorialComponent::_piggyBankScheduleManager, OptionalDependency());
}

void IsPiggyBankTutorialComponent::Start() {
  // Services handed to the constructor are kept, even null ones, since _given records the
  // constructor used and not the pointers.
  if (!_given) Lanternfold::Dependency::Services::Inject(*this);
  _sideButtonsReady.Reset();
  _sideButtonsReady = TitleSideButtons::OnSideButtonReadyStatic().Subscribe(
      Engyn::Action<>::Bind(this, &IsPiggyBankTutorialComponent::CheckTutorialStart));
}

void IsPiggyBankTutorialComponent::CheckTutorialStart() {
  if (_piggyBankFeatureStatus && _piggyBankFeatureStatus->Active() && _piggyBankScheduleManager &&
      _piggyBankScheduleManager->IsScheduleRunning())
    _completed = true;
}
