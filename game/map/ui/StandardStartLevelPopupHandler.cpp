/*
 * Gives the starting board a callback that shows the level-start offer when the board asks for it;
 * the offer handler is held weakly, and if it is gone the callback returns an empty reference.
 */
#include "game/map/ui/StandardStartLevelPopupHandler.hpp"

#include "game/board/ui/BoardSceneController.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"

void StandardStartLevelPopupHandler::OnLevelStart(BoardSceneController& boardSceneController) {
  std::weak_ptr<OfferPopupUIHandler> offers = _offerPopupUIHandler;
  boardSceneController.TryAddExternalPopup([offers]() -> Engyn::Ref<Lanternfold::GUIControl::UIViewController> {
    auto handler = offers.lock();
    if (!handler) return {};
    return Engyn::Ref<Lanternfold::GUIControl::UIViewController>(
        handler->DisplayPopup(OfferPopupUIHandler::ShopOpeningSource::ON_LEVEL_START));
  });
}
