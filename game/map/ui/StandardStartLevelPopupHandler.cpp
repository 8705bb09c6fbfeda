#include "game/map/ui/StandardStartLevelPopupHandler.hpp"

#include "game/store/ui/OfferPopupUIHandler.hpp"

void StandardStartLevelPopupHandler::OnLevelStart(BoardSceneController&) {
  // Waits for the board screen's external popups.
}
