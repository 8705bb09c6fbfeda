/*
 * Opens the timed offer through the offer handler and learns from the popup's close event when its
 * turn is over. StartImpl uses the handler unchecked, so it may run only after IsNotReady has
 * returned false.
 */
#include "game/shell/ui/TimedOfferPopupInserter.hpp"

#include "game/model/RootServices.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "game/store/ui/StorePopupController.hpp"

// Made by the screens' popup pools, not the container: asked once, when made.
TimedOfferPopupInserter::TimedOfferPopupInserter()
    : TimedOfferPopupInserter(RootServices::TryResolve<OfferPopupUIHandler>()) {}

TimedOfferPopupInserter::TimedOfferPopupInserter(std::shared_ptr<OfferPopupUIHandler> handler)
    : _handler(std::move(handler)) {}

bool TimedOfferPopupInserter::IsNotReady() {
  // Without a handler the inserter stays not ready.
  return !_handler || !_handler->CanDisplayPopup();
}

Engyn::Ref<PopupInserter::UIViewController> TimedOfferPopupInserter::StartImpl() {
  Engyn::Ref<StorePopupController> popup =
      _handler->DisplayPopup(StorePopupController::ShopOpeningSource::TIMED_OFFER_POPUP);
  // No popup means no subscription, so `_done` stays false.
  if (!popup) return {};
  // The guard lets the close callback find out whether the inserter still lives.
  Guarded<TimedOfferPopupInserter> self(this, Life().Guard());
  _onClose = popup->OnClose.Subscribe([self] {
    if (TimedOfferPopupInserter* inserter = self.Get()) inserter->_done = true;
  });
  return popup;
}
