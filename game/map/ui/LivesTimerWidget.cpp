/*
 * Switches one label between a running countdown and a "full lives" text. Start finds the counter,
 * injects the services and subscribes Refresh to life changes; Refresh then either hands the next
 * refill time to the counter or stops it and writes the text itself.
 */
#include "game/map/ui/LivesTimerWidget.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "game/map/ILivesDataProvider.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void LivesTimerWidget::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<LivesTimerWidget>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&LivesTimerWidget::_livesDataProvider, OptionalDependency());
  d.Field(&LivesTimerWidget::_localizationManager, OptionalDependency());
}

void LivesTimerWidget::Start() {
  _counter = GetComponent<CounterComponent>();
  Lanternfold::Dependency::Services::Inject(*this);
  if (_livesDataProvider)
    _livesUpdated = _livesDataProvider->OnLivesUpdated().Subscribe(
        Engyn::Action<>::Bind(this, &LivesTimerWidget::Refresh));
  Refresh();
}

void LivesTimerWidget::Refresh() {
  // Without a data provider this is false, so the widget shows the full text.
  const bool refilling =
      _livesDataProvider && _livesDataProvider->CurrentLives() < _livesDataProvider->MaxLives();
  if (refilling) {
    if (_counter)
      _counter->SetUp(static_cast<double>(_livesDataProvider->NextRefillTimestamp()), false,
                      CounterComponent::DisplayType::FULL);
    return;
  }
  // The counter is stopped before the text is set, so a countdown still running cannot write over
  // it.
  if (_counter) _counter->Stop();
  if (!_timeLeftText) return;
  const auto& table = _localizationManager ? _localizationManager->GetLocalization() : nullptr;
  // Without a localization table the raw key is shown instead of an empty label.
  _timeLeftText->SetText(table ? table->Get(kFullLivesKey) : std::string(kFullLivesKey));
}

void LivesTimerWidget::OnDestroy() {
  _livesUpdated.Reset();
  Behaviour::OnDestroy();
}
