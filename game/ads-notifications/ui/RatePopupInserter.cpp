#include "game/ads-notifications/ui/RatePopupInserter.hpp"

#include "framework/dependency/Services.hpp"

RatePopupInserter::RatePopupInserter()
    // Made by the screens' popup queues, which the container does not reach.
    : _gameAppRaterHelper(Lanternfold::Dependency::Services::Find<GameAppRaterHelper>()) {}

Engyn::Ref<PopupInserter::UIViewController> RatePopupInserter::StartImpl() {
  // Each handler ends its own subscription when it runs: one flow per entry.
  _started = _gameAppRaterHelper->OnRateStarted().Subscribe([this] {
    _flowStarted = true;
    _started.Reset();
  });
  _done = _gameAppRaterHelper->OnRateDone().Subscribe([this] {
    _flowDone = true;
    _done.Reset();
  });
  return _gameAppRaterHelper->TryDisplayRate();
}
