/*
 * Assembles the handlers for play outside an event, in a campaign and an infinite-content variant.
 * One flag picks the save handler, end-level popup, level provider, tracking and board modifier,
 * and these five must switch together so that progress, levels and analytics describe the same way
 * of playing. The start popup, map look, music, level saving, mode factory and closing map cell
 * are the same for both. Once the base is built, the shared avatar rewards are added as a
 * return-to-map checker.
 */
#include "game/modes/campaign/ui/NoEventModeHandlers.hpp"

#include "game/map/MapModel.hpp"
#include "game/model/CollectibleRemover.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/StandardMapConfigProvider.hpp"
#include "game/modes/StandardMusicHandler.hpp"
#include "game/modes/StandardSaveLevelHandler.hpp"
#include "game/modes/campaign/StandardContentHandler.hpp"
#include "game/modes/campaign/StandardEndLevelSaveHandler.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "game/modes/campaign/ui/StandardEndLevelPopupHandler.hpp"
#include "game/modes/campaign/ui/StandardLevelTrackingHandler.hpp"
#include "game/modes/infinite/InfiniteContentEndLevelSaveHandler.hpp"
#include "game/modes/infinite/InfiniteContentLevelProvider.hpp"
#include "game/modes/infinite/InfiniteContentLevelTrackingHandler.hpp"
#include "game/modes/infinite/ui/InfiniteContentBoardModifier.hpp"
#include "game/modes/infinite/ui/InfiniteContentEndLevelPopupHandler.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"
#include "game/modes/ui/StandardLevelMapModifier.hpp"
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"
#include "game/progression/AvatarRewardController.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"

namespace {

// The avatar rewards are a service shared by every bundle; the bundle owns only this link to it.
class SharedReturnToMapChecker : public IReturnToMapChecker {
 public:
  // The checker must not be null, since HasRewardForMap calls it without a test; the bundle makes
  // this link only when the service was found.
  explicit SharedReturnToMapChecker(std::shared_ptr<IReturnToMapChecker> checker)
      : _checker(std::move(checker)) {}
  bool HasRewardForMap(int32_t levelCompleted, bool firstTime) override {
    return _checker->HasRewardForMap(levelCompleted, firstTime);
  }

 private:
  // Shared ownership keeps the service alive as long as the bundle, and destroying the bundle
  // drops just this reference.
  std::shared_ptr<IReturnToMapChecker> _checker;
};

}  // namespace

// Takes all services but the player from the root; the given player is still used where the
// constructor below names it.
NoEventModeHandlers::NoEventModeHandlers(const std::shared_ptr<PlayerModel>& playerModel,
                                         bool isInfiniteContent)
    : NoEventModeHandlers(playerModel, isInfiniteContent, ModeServices::FromRoot()) {}

// The player and services.Player are separate inputs. The infinite-content save and popup
// handlers, both level providers and the collectible remover use the first, while the campaign's
// save handler reads the second. In each choice one branch is spelled as a pointer to the
// interface, because the two handler types have no common type of their own and the conditional
// would not compile; the other branch then converts to it. A null player is accepted for the
// collectible remover, which is then null as well.
NoEventModeHandlers::NoEventModeHandlers(const std::shared_ptr<PlayerModel>& playerModel,
                                         bool isInfiniteContent, const ModeServices& services)
    : GameModeScreen(
          isInfiniteContent ? std::unique_ptr<IEndLevelSaveHandler>(
                                  std::make_unique<InfiniteContentEndLevelSaveHandler>(playerModel))
                            : std::make_unique<StandardEndLevelSaveHandler>(services),
          // Looked up: the offers' handler is a screen service, no part of the modes' record.
          std::make_unique<StandardStartLevelPopupHandler>(RootServices::TryResolve<OfferPopupUIHandler>()),
          isInfiniteContent ? std::unique_ptr<::EndLevelPopupHandler>(
                                  std::make_unique<InfiniteContentEndLevelPopupHandler>(playerModel))
                            : std::make_unique<StandardEndLevelPopupHandler>(services),
          std::make_unique<::EndLevelPopupView>(),
          isInfiniteContent ? std::unique_ptr<::LevelProvider>(std::make_unique<InfiniteContentLevelProvider>(
                                  playerModel, services.Levels))
                            : std::make_unique<StandardLevelProvider>(playerModel, services.Levels),
          std::make_unique<StandardSaveLevelHandler>(true),
          isInfiniteContent ? std::unique_ptr<::LevelTrackingHandler>(
                                  std::make_unique<InfiniteContentLevelTrackingHandler>())
                            : std::make_unique<StandardLevelTrackingHandler>(),
          {}, std::make_unique<StandardLevelMapModifier>(services), std::make_unique<StandardMusicHandler>(),
          isInfiniteContent
              ? std::unique_ptr<::BoardModifier>(std::make_unique<InfiniteContentBoardModifier>(services))
              : std::make_unique<StandardBoardModifier>(services),
          std::make_unique<StandardMapConfigProvider>(services.Map),
          std::make_unique<StandardGameModeFactory>(),
          playerModel ? playerModel->Features.GetCollectibleRemover() : nullptr,
          std::make_unique<StandardContentHandler>()) {
  // Looked up: the avatar rewards are the progression's service, shared by every bundle.
  if (auto avatarRewards = RootServices::TryResolve<AvatarRewardController>())
    Definition().AddReturnToMapChecker(std::make_unique<SharedReturnToMapChecker>(std::move(avatarRewards)));
}
