#pragma once
#include <memory>

#include "game/ads-notifications/ui/GameAppRaterHelper.hpp"
#include "game/shell/ui/PopupInserter.hpp"

// The rate popup in the map's queue after a world unlock and in the rescue reward's queue: waits
// while the rate helper is ready, processes from the flow's start to its end.
class RatePopupInserter : public PopupInserter {
 public:
  // The rate helper of the global services.
  RatePopupInserter();
  explicit RatePopupInserter(std::shared_ptr<GameAppRaterHelper> helper)
      : _gameAppRaterHelper(std::move(helper)) {}

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsProcessing() override { return _flowStarted && !_flowDone; }
  bool IsDone() override { return _flowDone || !_gameAppRaterHelper; }
  bool IsNotReady() override { return !_gameAppRaterHelper->IsRateReady() || _flowStarted; }

 private:
  std::shared_ptr<GameAppRaterHelper> _gameAppRaterHelper;
  bool _flowDone = false;
  bool _flowStarted = false;
  Engyn::Subscription _started;
  Engyn::Subscription _done;
};
