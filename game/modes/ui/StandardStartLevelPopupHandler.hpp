#pragma once
#include <memory>

#include "game/modes/ui/IStartLevelPopupHandler.hpp"

class OfferPopupUIHandler;

// Offers the board screen one popup when a level starts: the offer popup of the level start, when
// the offers decide to show one.
class StandardStartLevelPopupHandler : public IStartLevelPopupHandler {
 public:
  explicit StandardStartLevelPopupHandler(std::shared_ptr<OfferPopupUIHandler> offerPopupUIHandler)
      : _offerPopupUIHandler(std::move(offerPopupUIHandler)) {}

  void OnLevelStart(BoardSceneController& boardSceneController) override;

 protected:
  const std::shared_ptr<OfferPopupUIHandler>& OfferPopupHandler() const { return _offerPopupUIHandler; }

 private:
  std::shared_ptr<OfferPopupUIHandler> _offerPopupUIHandler;
};
