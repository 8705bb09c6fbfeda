#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/modes/ui/IGameModeFactory.hpp"
#include "platform/engyn/core/Object.hpp"

class GameConnectionManager;
class GameModel;
class MatchInfo;
class MultiplayerCollectibleAdder;
struct DuelScoresLink;
class PlayerMultiplayerModel;
class VanityManager;

// The duel's match manager for the board: against the bot the offline one, else the online one,
// each over the board screen's controller and the match.
class MultiplayerGameModeFactory : public Engyn::Object, public IGameModeFactory {
 public:
  // `scores`, when given, is pointed at each manager made, for the level end's tracking.
  explicit MultiplayerGameModeFactory(std::shared_ptr<MatchInfo> matchInfo,
                                      std::shared_ptr<DuelScoresLink> scores = nullptr)
      : _matchInfo(std::move(matchInfo)), _scores(std::move(scores)) {}

  std::shared_ptr<GameModeManager> CreateGameModeManager(const LevelModel& levelModel,
                                                         BaseBoardController& baseBoardController) override;

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerGameModeFactory>& d);

 private:
  std::shared_ptr<MatchInfo> _matchInfo;
  std::shared_ptr<DuelScoresLink> _scores;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerMultiplayerModel> _playerMultiplayerModel;
  std::shared_ptr<GameConnectionManager> _connection;
  std::shared_ptr<MultiplayerCollectibleAdder> _collectibleAdder;
  std::shared_ptr<VanityManager> _vanity;
};
