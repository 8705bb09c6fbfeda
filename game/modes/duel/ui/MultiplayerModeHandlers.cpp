/*
 * Puts together the handlers that run one duel and prepares the services the match needs. The
 * shorter constructors fill in what the caller left out and end in the three-argument one, which
 * hands the match, the player's duel state and the scores link to the parts. One link goes both to
 * the level end's tracking and to the mode factory, so the tracking can read the manager the
 * factory makes. The constructor body then installs the duel's board, stamps the game type as
 * played and seeds the collectible adder.
 */
#include "game/modes/duel/ui/MultiplayerModeHandlers.hpp"

#include "game/board/ui/HintManager.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameTypeUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/DoNothingEndLevelSaveHandler.hpp"
#include "game/modes/EmptyContentHandler.hpp"
#include "game/modes/StandardMapConfigProvider.hpp"
#include "game/modes/StandardSaveLevelHandler.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/modes/duel/MultiplayerLevelProvider.hpp"
#include "game/modes/duel/MultiplayerLevelTrackingHandler.hpp"
#include "game/modes/duel/MultiplayerMusicHandler.hpp"
#include "game/modes/duel/ui/MultiplayerEndLevelPopupHandler.hpp"
#include "game/modes/duel/ui/MultiplayerGameModeFactory.hpp"
#include "game/modes/ui/EmptyStartLevelPopupHandler.hpp"
#include "game/modes/ui/StandardLevelMapModifier.hpp"
#include "game/modes/ui/StaticBoardModifier.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/progression/AvatarRewardController.hpp"

namespace {

// The avatar rewards are a service shared by every bundle; the bundle owns only this link to it.
class SharedReturnToMapChecker : public IReturnToMapChecker {
 public:
  explicit SharedReturnToMapChecker(std::shared_ptr<IReturnToMapChecker> checker)
      : _checker(std::move(checker)) {}
  bool HasRewardForMap(int32_t levelCompleted, bool firstTime) override {
    return _checker->HasRewardForMap(levelCompleted, firstTime);
  }

 private:
  // Shared ownership keeps the service usable for as long as the bundle holds this link. It is
  // called without a null check, so the link must be made over a real service.
  std::shared_ptr<IReturnToMapChecker> _checker;
};

// Falls back to the default colour when the root has no game model or the model has no multiplayer
// configuration.
Engyn::Color DuelPlayerColor() {
  // The bundle is made by the match's start, before any board: the root holds the configuration.
  const auto game = RootServices::TryResolve<GameModel>();
  return game && game->MultiplayerModel() ? game->MultiplayerModel()->PlayerColor()
                                          : MultiplayerModel::DefaultPlayerColor;
}

}  // namespace

MultiplayerModeHandlers::MultiplayerModeHandlers(std::shared_ptr<MatchInfo> matchInfo)
    // The bundle is made by the match's start, which the container does not make.
    : MultiplayerModeHandlers(matchInfo, RootServices::TryResolve<PlayerMultiplayerModel>()) {}

// A fresh link for each bundle keeps the scores of one match apart from those of another.
MultiplayerModeHandlers::MultiplayerModeHandlers(std::shared_ptr<MatchInfo> matchInfo,
                                                 std::shared_ptr<PlayerMultiplayerModel> player)
    : MultiplayerModeHandlers(std::move(matchInfo), std::move(player), std::make_shared<DuelScoresLink>()) {}

// The base is built before the member, and its arguments are evaluated in no fixed order, so they
// copy `matchInfo`, `player` and `scores`; the move into `_matchInfo` comes last. A move among the
// base's arguments could leave another of them with a null match.
MultiplayerModeHandlers::MultiplayerModeHandlers(std::shared_ptr<MatchInfo> matchInfo,
                                                 std::shared_ptr<PlayerMultiplayerModel> player,
                                                 std::shared_ptr<DuelScoresLink> scores)
    : GameModeScreen(
          std::make_unique<DoNothingEndLevelSaveHandler>(), std::make_unique<EmptyStartLevelPopupHandler>(),
          std::make_unique<MultiplayerEndLevelPopupHandler>(),
          std::make_unique<MultiplayerEndLevelPopupView>(matchInfo),
          std::make_unique<MultiplayerLevelProvider>(player, matchInfo ? matchInfo->LevelModel() : nullptr),
          std::make_unique<StandardSaveLevelHandler>(false),
          std::make_unique<MultiplayerLevelTrackingHandler>(matchInfo, player, scores), {},
          std::make_unique<StandardLevelMapModifier>(), std::make_unique<MultiplayerMusicHandler>(),
          std::make_unique<StaticBoardModifier>(DuelPlayerColor()),
          // Asked once, as the match's start makes the bundle.
          std::make_unique<StandardMapConfigProvider>(RootServices::TryResolve<::MapModel>()),
          std::make_unique<MultiplayerGameModeFactory>(matchInfo, scores), nullptr,
          std::make_unique<EmptyContentHandler>()),
      _matchInfo(std::move(matchInfo)) {
  // A screen-side service no data record may name, asked once as the match starts.
  if (auto avatarRewards = RootServices::TryResolve<AvatarRewardController>())
    Definition().AddReturnToMapChecker(std::make_unique<SharedReturnToMapChecker>(std::move(avatarRewards)));
  // Reads the member because the parameter was moved from above and is null by now.
  SetBoardFactory(DuelBoard(_matchInfo));
  GameTypeUtils::SetLastPlayedTimeStamp(GameType::MULTIPLAYER);
  // A service asked once, when the match starts.
  if (auto adder = RootServices::TryResolve<MultiplayerCollectibleAdder>()) {
    const auto game = RootServices::TryResolve<GameModel>();
    // Without a match the seed is 0, and without a game model the configuration passed is null.
    adder->SetupMatch(game ? game->MultiplayerModel() : nullptr, _matchInfo ? _matchInfo->RandomSeed() : 0);
  }
}

// The returned function holds its own share of the match, so it can run after the bundle is gone,
// and each call makes a new controller.
GameModeScreen::BoardFactory MultiplayerModeHandlers::DuelBoard(std::shared_ptr<MatchInfo> matchInfo) {
  return [matchInfo](std::shared_ptr<HintManager> hints, ::BoardSceneController& screen, bool) {
    return std::make_shared<MultiplayerBoardController>(matchInfo, std::move(hints), &screen);
  };
}
