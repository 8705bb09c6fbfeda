#pragma once
#include <memory>

#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/core/Action.hpp"

class OfferPopupUIHandler;

// The start-up queue's timed-offer popup: ready while the offer handler may display its popup,
// done for good once that popup has closed.
class TimedOfferPopupInserter : public PopupInserter {
 public:
  // The handler bound in the services.
  TimedOfferPopupInserter();
  explicit TimedOfferPopupInserter(std::shared_ptr<OfferPopupUIHandler> handler);

 protected:
  bool IsNotReady() override;
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _done; }

 private:
  std::shared_ptr<OfferPopupUIHandler> _handler;
  bool _done = false;
  // Gone with the inserter: a popup that closes after its pool was refilled calls nothing.
  Engyn::Subscription _onClose;
};
