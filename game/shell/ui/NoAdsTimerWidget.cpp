/*
 * Shows the remaining time of a temporary ad removal and hides its own object when none is left.
 * The first appearance fetches the services and subscribes; from then on, changes to the player's
 * resources redraw the timer. Rewards from the hosted controller are credited to the player, whose
 * resources the timer reads. A restart or the widget's destruction ends the subscriptions.
 */
#include "game/shell/ui/NoAdsTimerWidget.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void NoAdsTimerWidget::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<NoAdsTimerWidget>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&NoAdsTimerWidget::_player, OptionalDependency());
  d.Field(&NoAdsTimerWidget::_appEvents, OptionalDependency());
}

void NoAdsTimerWidget::OnAppear() {
  // A held player marks the set-up as done, so later appearances do not subscribe twice; without a
  // player, the next appearance tries again.
  if (!_player) {
    Lanternfold::Dependency::Services::Inject(*this);
    if (_player) {
      _modified = _player->Resources().Modified().Subscribe(
          Engyn::Action<>::Bind(this, &NoAdsTimerWidget::UpdateTimer));
      if (_removeAds)
        _removeAdsReward = _removeAds->GiveRewardSuccess.Subscribe(
            [this](const ResourcePool& pool, const std::string& origin) { CreditRemovedAds(pool, origin); });
    }
    _restart = Lanternfold::AppEvents::AppEventsHook(
        _appEvents, &Lanternfold::AppEvents::IAppEvents::GameWillRestart, 0, [this] { Unsubscribe(); });
  }
  UpdateTimer();
}

void NoAdsTimerWidget::UpdateTimer() {
  const int64_t seconds =
      _player ? _player->Resources().Get(QPResourcesUtils::ResourceType::TIMED_NO_ADS) : 0;
  if (seconds > 0) {
    if (!GetSceneObject().ActiveSelf()) GetSceneObject().SetActive(true);
    if (_timerText) _timerText->SetText(DateUtils::GetLocalizedTime(seconds, true));
  } else {
    // Hiding the object keeps the subscriptions, so a later resource change can bring the timer
    // back.
    GetSceneObject().SetActive(false);
  }
}

// The origin is the wallet change's category, so the two ways of earning are told apart.
void NoAdsTimerWidget::CreditRemovedAds(const ResourcePool& pool, const std::string& origin) {
  if (_player) QPResourcesUtils::GiveReward(*_player, pool, origin, "", EconomyTracking::FromRoot());
}

// The callbacks hold a bare `this`, so they must be dropped before the widget goes. It may run
// twice, at the restart and at destruction.
void NoAdsTimerWidget::Unsubscribe() {
  _removeAdsReward.Reset();
  _modified.Reset();
  _restart.Reset();
  _appEvents.reset();
}

void NoAdsTimerWidget::OnDestroy() {
  Unsubscribe();
}
