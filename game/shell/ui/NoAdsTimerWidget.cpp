#include "game/shell/ui/NoAdsTimerWidget.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void NoAdsTimerWidget::OnAppear() {
  if (!_player) {
    _player = RootServices::TryResolve<PlayerModel>();
    if (_player)
      _modified = _player->Resources().Modified().Subscribe(
          Engyn::Action<>::Bind(this, &NoAdsTimerWidget::UpdateTimer));
    _appEvents = RootServices::TryResolve<Lanternfold::AppEvents::IAppEvents>();
    if (_appEvents) {
      _restart = Engyn::Action<>::Bind(this, &NoAdsTimerWidget::Unsubscribe);
      _appEvents->GameWillRestart().Add(0, _restart);
    }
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
    GetSceneObject().SetActive(false);
  }
}

void NoAdsTimerWidget::Unsubscribe() {
  _modified.Reset();
  if (_appEvents) _appEvents->GameWillRestart().Remove(_restart);
  _appEvents.reset();
}

void NoAdsTimerWidget::OnDestroy() {
  Unsubscribe();
}
