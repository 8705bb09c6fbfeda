/*
 * Decides whether the trivia tutorial may start. Start gets the services, then runs
 * CheckTutorialStart at once if the side buttons are ready, or else subscribes it to their signal.
 */
#include "game/features/ui/TriviaTutorialComponents.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/MainMenuController.hpp"

void TriviaActiveTutorialComponent::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<TriviaActiveTutorialComponent>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&TriviaActiveTutorialComponent::_trivia, OptionalDependency());
  d.Field(&TriviaActiveTutorialComponent::_scheduleManager, OptionalDependency());
  d.Field(&TriviaActiveTutorialComponent::_storage, OptionalDependency());
  d.Field(&TriviaActiveTutorialComponent::_stack, OptionalDependency());
}

void TriviaActiveTutorialComponent::Start() {
  // The tutorial framework makes its components by type, out of the container's reach.
  if (!_given) Lanternfold::Dependency::Services::Inject(*this);
  // Only these two are required; storage is tested later, in the check.
  if (!_trivia || !_scheduleManager) {
    Lanternfold::Base::Log::e(kNotInstalledText);
    return;
  }
  if (MainMenuController::SideButtonsReadyOn(_stack.get())) {
    CheckTutorialStart();
    return;
  }
  _sideButtonsReady.Reset();
  _sideButtonsReady = TitleSideButtons::OnSideButtonReadyStatic().Subscribe(
      Engyn::Action<>::Bind(this, &TriviaActiveTutorialComponent::CheckTutorialStart));
}

void TriviaActiveTutorialComponent::CheckTutorialStart() {
  const auto& feature = _trivia;
  const auto& schedule = _scheduleManager;
  // Returning here leaves both _completed and the subscription as they were, so a later signal can
  // check again.
  if (!feature || !schedule || !feature->IsActive() || !feature->IsUnlocked() ||
      !schedule->IsScheduleRunning())
    return;
  const auto& storage = _storage;
  // A tutorial hash "a" against a schedule hash "b" meets the condition; equal hashes or no
  // storage leave it unmet. This overwrites a value set through SetCompleted.
  _completed = storage && storage->LastTutorialHashId != storage->LastScheduleHashId;
  if (_completed) _sideButtonsReady.Reset();
}
