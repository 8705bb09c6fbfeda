#include "game/events/ui/TournamentEventHandler.hpp"

#include "game/events/TournamentEventModel.hpp"
#include "game/events/ui/TournamentStartLevelPopupHandler.hpp"
#include "game/model/RootServices.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"

TournamentEventHandler::TournamentEventHandler(const std::shared_ptr<PlayerModel>& playerModel,
                                               std::shared_ptr<TournamentEventModel> tournament,
                                               bool isInfiniteContent)
    : NoEventModeHandlers(playerModel, isInfiniteContent), _tournament(std::move(tournament)) {
  SetStartLevelPopupHandler(
      std::make_unique<TournamentStartLevelPopupHandler>(RootServices::TryResolve<OfferPopupUIHandler>()));
  EndLevelPopupView().SetEndLevelAndAnimationAction(
      [](EndLevelPopupController&, std::function<void()> onDone) {
        if (onDone) onDone();
      });
}
