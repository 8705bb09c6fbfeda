#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "game/modes/BoardModifier.hpp"
#include "game/modes/EndLevelPopupHandler.hpp"
#include "game/modes/IContentHandler.hpp"
#include "game/modes/IEndLevelSaveHandler.hpp"
#include "game/modes/IMapConfigProvider.hpp"
#include "game/modes/IMapModifier.hpp"
#include "game/modes/IMusicHandler.hpp"
#include "game/modes/IReturnToMapChecker.hpp"
#include "game/modes/ISaveLevelHander.hpp"
#include "game/modes/LevelProvider.hpp"
#include "game/modes/LevelTrackingHandler.hpp"

class CollectibleRemover;

// One way of playing a board (campaign, infinite content, daily puzzle, an event, a duel …): the
// data handlers that answer where the modes differ. Shared code calls the handlers and never
// tests which mode runs. Made by the mode's screen half (GameModeScreen), which holds it, and
// shared with everything made for the level (the board's model keeps a guard of it); it owns its
// handlers.
class GameModeDefinition {
 public:
  // Every handler but the map modifier and the collectible remover is required: a missing one
  // is an ArgumentError naming its slot, so no screen calls through an absent handler.
  GameModeDefinition(std::unique_ptr<IEndLevelSaveHandler> endLevelSaveHandler,
                     std::unique_ptr<::EndLevelPopupHandler> endLevelPopupHandler,
                     std::unique_ptr<::LevelProvider> levelProvider,
                     std::unique_ptr<ISaveLevelHander> saveLevelHander,
                     std::unique_ptr<::LevelTrackingHandler> levelTrackingHandler,
                     std::vector<std::unique_ptr<IReturnToMapChecker>> returnToMapCheckers,
                     std::unique_ptr<IMapModifier> mapModifier, std::unique_ptr<IMusicHandler> musicHandler,
                     std::unique_ptr<::BoardModifier> boardModifier,
                     std::unique_ptr<IMapConfigProvider> mapModelProvider,
                     std::shared_ptr<CollectibleRemover> collectibleRemover,
                     std::unique_ptr<IContentHandler> contentHandler);
  virtual ~GameModeDefinition() = default;
  GameModeDefinition(const GameModeDefinition&) = delete;
  GameModeDefinition& operator=(const GameModeDefinition&) = delete;

  IEndLevelSaveHandler& EndLevelSaveHandler() const { return *_endLevelSaveHandler; }
  ::EndLevelPopupHandler& EndLevelPopupHandler() const { return *_endLevelPopupHandler; }
  ::LevelProvider& LevelProvider() const { return *_levelProvider; }
  ISaveLevelHander& SaveLevelHander() const { return *_saveLevelHander; }
  ::LevelTrackingHandler& LevelTrackingHandler() const { return *_levelTrackingHandler; }
  const std::vector<std::unique_ptr<IReturnToMapChecker>>& ReturnToMapCheckers() const {
    return _returnToMapCheckers;
  }
  // None when the mode keeps the map's default look.
  IMapModifier* MapModifier() const { return _mapModifier.get(); }
  IMusicHandler& MusicHandler() const { return *_musicHandler; }
  ::BoardModifier& BoardModifier() const { return *_boardModifier; }
  IMapConfigProvider& MapModelProvider() const { return *_mapModelProvider; }
  IContentHandler& ContentHandler() const { return *_contentHandler; }

  // Calls the action with the collectible remover; nothing when the mode has none.
  void WithCollectibleRemover(const std::function<void(CollectibleRemover&)>& action) const;
  // Ends with the bundle: the board and its popups point back to it through guards (Guarded).
  const Liveness& Life() const { return _life; }

  // For a mode's constructor: a checker that can only be made once the mode exists.
  void AddReturnToMapChecker(std::unique_ptr<IReturnToMapChecker> checker);

 private:
  std::unique_ptr<IEndLevelSaveHandler> _endLevelSaveHandler;
  std::unique_ptr<::EndLevelPopupHandler> _endLevelPopupHandler;
  std::unique_ptr<::LevelProvider> _levelProvider;
  std::unique_ptr<ISaveLevelHander> _saveLevelHander;
  std::unique_ptr<::LevelTrackingHandler> _levelTrackingHandler;
  std::vector<std::unique_ptr<IReturnToMapChecker>> _returnToMapCheckers;
  std::unique_ptr<IMapModifier> _mapModifier;
  std::unique_ptr<IMusicHandler> _musicHandler;
  std::unique_ptr<::BoardModifier> _boardModifier;
  std::unique_ptr<IMapConfigProvider> _mapModelProvider;
  std::shared_ptr<CollectibleRemover> _collectibleRemover;  // the player's, shared
  std::unique_ptr<IContentHandler> _contentHandler;
  Liveness _life;
};
