/*
 * Assembles a duel around one board: the match manager, its view, the item spawner, the score link
 * used by tracking and the in-game controller. Injection comes first because the manager's
 * services are built from the injected fields. The manager is made next, since the view, the link
 * and the in-game controller all take it.
 */
#include "game/modes/duel/ui/MultiplayerGameModeFactory.hpp"

#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardTiles.hpp"
#include "game/model/GameModel.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/modes/duel/MultiplayerLevelTrackingHandler.hpp"
#include "game/modes/duel/ui/BoardDuelPort.hpp"
#include "game/modes/duel/ui/DuelPopups.hpp"
#include "game/modes/duel/ui/MultiplayerViewController.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerOfflineController.hpp"
#include "game/multiplayer/MultiplayerOnlineController.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "game/progression/VanityManager.hpp"

void MultiplayerGameModeFactory::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerGameModeFactory>& d) {
  using namespace Lanternfold::Dependency;
  // CreateGameModeManager uses the game model without a check, so it has to be required. The
  // optional fields may be null: the adder and the vanity manager are tested before use, and the
  // connection is passed on as it is.
  d.Field(&MultiplayerGameModeFactory::_gameModel, RequiredDependency());
  d.Field(&MultiplayerGameModeFactory::_playerMultiplayerModel, RequiredDependency());
  d.Field(&MultiplayerGameModeFactory::_connection, OptionalDependency());
  d.Field(&MultiplayerGameModeFactory::_collectibleAdder, OptionalDependency());
  d.Field(&MultiplayerGameModeFactory::_vanity, OptionalDependency());
}

std::shared_ptr<GameModeManager> MultiplayerGameModeFactory::CreateGameModeManager(
    const LevelModel&, BaseBoardController& baseBoardController) {
  Lanternfold::Dependency::Services::Inject(*this);
  // Filled by position, so the order here must follow the members of Services.
  MultiplayerGameManager::Services services{std::make_shared<BoardDuelPort>(baseBoardController),
                                            _matchInfo,
                                            _gameModel->MultiplayerModel(),
                                            _playerMultiplayerModel,
                                            std::make_shared<DuelPopups>(),
                                            _connection};
  std::shared_ptr<MultiplayerGameManager> manager;
  // A bot match gets the offline controller, any other the online one. The match is dereferenced
  // without a check, so it must be set before this method is called.
  if (_matchInfo->IsBot())
    manager = std::make_shared<MultiplayerOfflineController>(std::move(services));
  else
    manager = std::make_shared<MultiplayerOnlineController>(std::move(services));
  // The manager keeps the view, and the view is given a plain reference back; a shared pointer
  // there would make the two own each other.
  manager->KeepView(std::make_shared<MultiplayerViewController>(*manager, baseBoardController,
                                                                _vanity ? _vanity->Config().get() : nullptr));
  // The items the adder places on this board are drawn on its tiles; a later board replaces it.
  if (_collectibleAdder)
    _collectibleAdder->SetSpawner(
        [board = Guarded<BaseBoardController>(baseBoardController)](
            const Engyn::Ref<TileState>& tile, const std::shared_ptr<ExtraScoreCollectibleModel>& item) {
          if (board) board->Tiles.SpawnCollectible(item, tile);
        });
  // Until this is set, the tracking handler sharing the link reads the scores as 0 to 0.
  if (_scores) _scores->Manager = manager;
  if (const auto& config = baseBoardController.Config(); config && config->MultiplayerIngameController)
    config->MultiplayerIngameController->Init(*_matchInfo, *manager);
  return manager;
}
