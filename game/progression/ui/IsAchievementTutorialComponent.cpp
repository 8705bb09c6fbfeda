/*
 * Marks a tutorial step as completed once the achievements can be used. Start obtains the feature
 * status, unless the constructor was given one, and subscribes CheckTutorialStart to the title's
 * side-button signal.
 */
#include "game/progression/ui/IsAchievementTutorialComponent.hpp"

#include "framework/dependency/Services.hpp"
#include "game/progression/IAchievementsFeatureStatus.hpp"
#include "game/shell/ui/MainMenuParts.hpp"

IsAchievementTutorialComponent::IsAchievementTutorialComponent(
    std::shared_ptr<IAchievementsFeatureStatus> featureStatus)
    : _achievementsFeatureStatus(std::move(featureStatus)), _given(true) {}

void IsAchievementTutorialComponent::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<IsAchievementTutorialComponent>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&IsAchievementTutorialComponent::_achievementsFeatureStatus, OptionalDependency());
}

void IsAchievementTutorialComponent::Start() {
  // The constructor's flag counts, not the pointer: a null status passed in stays null and the
  // check never passes.
  if (!_given) Lanternfold::Dependency::Services::Inject(*this);
  _sideButtonsReady.Reset();
  _sideButtonsReady = TitleSideButtons::OnSideButtonReadyStatic().Subscribe(
      Engyn::Action<>::Bind(this, &IsAchievementTutorialComponent::CheckTutorialStart));
}

void IsAchievementTutorialComponent::CheckTutorialStart() {
  const auto& status = _achievementsFeatureStatus;
  // Only ever sets the flag: a later signal that fails the test leaves it set until Reset or
  // SetCompleted(false).
  if (status && status->IsEnabled() && status->IsCorrectVersion() && status->PlayerIsEnoughLevel())
    _completed = true;
}
