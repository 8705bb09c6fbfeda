/*
 * Hands the board's overlays a callable that asks the offers for their level-start popup; it holds
 * its own share of the offer handler, so it does not depend on this object's lifetime.
 */
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"

#include "game/board/ui/BoardSceneController.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"

void StandardStartLevelPopupHandler::OnLevelStart(BoardSceneController& boardSceneController) {
  boardSceneController.Overlays.TryAddExternalPopup(
      [handler = _offerPopupUIHandler]() -> Engyn::Ref<Lanternfold::GUIControl::UIViewController> {
        // An empty reference stands for no popup.
        if (!handler) return {};
        return Engyn::Ref<Lanternfold::GUIControl::UIViewController>(
            handler->DisplayPopup(OfferPopupUIHandler::ShopOpeningSource::ON_LEVEL_START));
      });
}
