#include "game/features/ui/TriviaTutorialComponents.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/MainMenuController.hpp"

void TriviaActiveTutorialComponent::Start() {
  if (!_given) {
    // The tutorial framework makes its components by type, out of the container's reach.
    using Lanternfold::Dependency::Services;
    _services.Trivia = Services::Find<Feature<TriviaFeature>>();
    _services.ScheduleManager = Services::Find<FeatureScheduleManager<TriviaFeature>>();
    _services.Storage = Services::Find<FeatureStorageManager<TriviaFeature>>();
    _services.Stack = Services::Find<Lanternfold::GUIControl::UIStackController>();
  }
  if (!_services.Trivia || !_services.ScheduleManager) {
    Lanternfold::Base::Log::e(kNotInstalledText);
    return;
  }
  if (TitleButtonsReady()) {
    CheckTutorialStart();
    return;
  }
  _sideButtonsReady.Reset();
  _sideButtonsReady = TitleSideButtons::OnSideButtonReadyStatic().Subscribe(
      Engyn::Action<>::Bind(this, &TriviaActiveTutorialComponent::CheckTutorialStart));
}

bool TriviaActiveTutorialComponent::TitleButtonsReady() const {
  if (!_services.Stack) return false;
  for (const auto& node : _services.Stack->Stack()) {
    auto* title =
        node && node->Controller ? dynamic_cast<MainMenuController*>(node->Controller.Get()) : nullptr;
    if (title && title->SideButtons.ButtonsReady()) return true;
  }
  return false;
}

void TriviaActiveTutorialComponent::CheckTutorialStart() {
  const auto& feature = _services.Trivia;
  const auto& schedule = _services.ScheduleManager;
  if (!feature || !schedule || !feature->IsActive() || !feature->IsUnlocked() ||
      !schedule->IsScheduleRunning())
    return;
  const auto& storage = _services.Storage;
  _completed = storage && storage->LastTutorialHashId != storage->LastScheduleHashId;
  if (_completed) _sideButtonsReady.Reset();
}
