#include "game/shell/ui/NoAdsTimerWidget.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void NoAdsTimerWidget::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<NoAdsTimerWidget>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&NoAdsTimerWidget::_player, OptionalDependency());
  d.Field(&NoAdsTimerWidget::_appEvents, OptionalDependency());
}

void NoAdsTimerWidget::OnAppear() {
  if (!_player) {
    Lanternfold::Dependency::Services::Inject(*this);
    if (_player)
      _modified = _player->Resources().Modified().Subscribe(
          Engyn::Action<>::Bind(this, &NoAdsTimerWidget::UpdateTimer));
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
    GetSceneObject().SetActive(false);
  }
}

void NoAdsTimerWidget::Unsubscribe() {
  _modified.Reset();
  _restart.Reset();
  _appEvents.reset();
}

void NoAdsTimerWidget::OnDestroy() {
  Unsubscribe();
}
