/*
 * Answers whether the cosmetics tutorial is active, asking the feature status again at each
 * side-button signal. Start must run first, since it fetches the status and makes the
 * subscription.
 */
#include "game/progression/ui/IsVanityTutorialActiveTrigger.hpp"

#include "framework/dependency/Services.hpp"
#include "game/progression/VanityFeatureStatus.hpp"
#include "game/shell/ui/MainMenuParts.hpp"

IsVanityTutorialActiveTrigger::IsVanityTutorialActiveTrigger(
    std::shared_ptr<VanityFeatureStatus> featureStatus)
    : _vanityFeatureStatus(std::move(featureStatus)), _given(true) {}

void IsVanityTutorialActiveTrigger::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<IsVanityTutorialActiveTrigger>& d) {
  d.Field(&IsVanityTutorialActiveTrigger::_vanityFeatureStatus,
          Lanternfold::Dependency::OptionalDependency());
}

void IsVanityTutorialActiveTrigger::Start() {
  // Made by type from a tutorial's data, out of the container's reach.
  if (!_given) Lanternfold::Dependency::Services::Inject(*this);
  _sideButtonsReady.Reset();
  _sideButtonsReady = TitleSideButtons::OnSideButtonReadyStatic().Subscribe(
      Engyn::Action<>::Bind(this, &IsVanityTutorialActiveTrigger::CheckTutorialStart));
}

void IsVanityTutorialActiveTrigger::CheckTutorialStart() {
  // Assigned, not just raised: a later signal can turn true back to false, and it also overwrites
  // whatever SetCompleted stored. A null status gives false.
  _completed = _vanityFeatureStatus && _vanityFeatureStatus->TutorialActive();
}
