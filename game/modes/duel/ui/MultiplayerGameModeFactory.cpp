#include "game/modes/duel/ui/MultiplayerGameModeFactory.hpp"

#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/model/GameModel.hpp"
#include "game/modes/duel/MultiplayerLevelTrackingHandler.hpp"
#include "game/modes/duel/ui/BoardDuelPort.hpp"
#include "game/modes/duel/ui/DuelPopups.hpp"
#include "game/modes/duel/ui/MultiplayerViewController.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/MultiplayerOnlineController.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"

void MultiplayerGameModeFactory::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerGameModeFactory>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&MultiplayerGameModeFactory::_gameModel, RequiredDependency());
  d.Field(&MultiplayerGameModeFactory::_playerMultiplayerModel, RequiredDependency());
  d.Field(&MultiplayerGameModeFactory::_connection, OptionalDependency());
}

std::shared_ptr<GameModeManager> MultiplayerGameModeFactory::CreateGameModeManager(
    const LevelModel&, BaseBoardController& baseBoardController) {
  Lanternfold::Dependency::Services::Inject(*this);
  MultiplayerGameManager::Services services{std::make_shared<BoardDuelPort>(baseBoardController),
                                            _matchInfo,
                                            _gameModel->MultiplayerModel(),
                                            _playerMultiplayerModel,
                                            std::make_shared<DuelPopups>(),
                                            _connection};
  std::shared_ptr<MultiplayerGameManager> manager;
  if (_matchInfo->IsBot())
    manager = std::make_shared<MultiplayerOfflineController>(std::move(services));
  else
    manager = std::make_shared<MultiplayerOnlineController>(std::move(services));
  manager->KeepView(std::make_shared<MultiplayerViewController>(*manager, baseBoardController));
  if (_scores) _scores->Manager = manager;
  if (const auto& config = baseBoardController.Config(); config && config->MultiplayerIngameController)
    config->MultiplayerIngameController->Init(*_matchInfo, *manager);
  return manager;
}
