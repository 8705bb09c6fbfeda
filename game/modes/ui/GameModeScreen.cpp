/*
 * Joins a mode's data handlers with the handlers that need the board screen. The constructor
 * passes the data handlers on to the definition and keeps the three screen handlers itself,
 * refusing null ones, so the accessors can dereference them without a check. MakeBoard picks the
 * board at the time of the call, so a factory set after construction still counts.
 */
#include "game/modes/ui/GameModeScreen.hpp"

#include <string>

#include "game/board/ui/HintManager.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

// Tests any handler pointer for null and puts the slot's name in the error: a missing factory
// gives "GameModeDefinition: no GameModeFactory".
template <class T>
void Require(const T& handler, const char* slot) {
  if (!handler) throw Engyn::ArgumentError(std::string("GameModeDefinition: no ") + slot);
}

}  // namespace

GameModeScreen::GameModeScreen(
    std::unique_ptr<IEndLevelSaveHandler> endLevelSaveHandler,
    std::unique_ptr<IStartLevelPopupHandler> startLevelPopupHandler,
    std::unique_ptr<::EndLevelPopupHandler> endLevelPopupHandler,
    std::unique_ptr<::EndLevelPopupView> endLevelPopupView, std::unique_ptr<::LevelProvider> levelProvider,
    std::unique_ptr<ISaveLevelHander> saveLevelHander,
    std::unique_ptr<::LevelTrackingHandler> levelTrackingHandler,
    std::vector<std::unique_ptr<IReturnToMapChecker>> returnToMapCheckers,
    std::unique_ptr<IMapModifier> mapModifier, std::unique_ptr<IMusicHandler> musicHandler,
    std::unique_ptr<::BoardModifier> boardModifier, std::unique_ptr<IMapConfigProvider> mapModelProvider,
    std::unique_ptr<IGameModeFactory> gameModeFactory, std::shared_ptr<CollectibleRemover> collectibleRemover,
    std::unique_ptr<IContentHandler> contentHandler)
    : _definition(std::make_unique<::GameModeDefinition>(
          std::move(endLevelSaveHandler), std::move(endLevelPopupHandler), std::move(levelProvider),
          std::move(saveLevelHander), std::move(levelTrackingHandler), std::move(returnToMapCheckers),
          std::move(mapModifier), std::move(musicHandler), std::move(boardModifier),
          std::move(mapModelProvider), std::move(collectibleRemover), std::move(contentHandler))),
      _startLevelPopupHandler(std::move(startLevelPopupHandler)),
      _endLevelPopupView(std::move(endLevelPopupView)),
      _gameModeFactory(std::move(gameModeFactory)) {
  // The checks read the members because the parameters are empty once moved from. A throw here
  // destroys the members already built, the definition included.
  Require(_startLevelPopupHandler, "StartLevelPopupHandler");
  Require(_endLevelPopupView, "EndLevelPopupView");
  Require(_gameModeFactory, "GameModeFactory");
}

void GameModeScreen::SetStartLevelPopupHandler(std::unique_ptr<IStartLevelPopupHandler> handler) {
  // Checked before the assignment, so a null argument throws and the earlier handler stays in
  // place. A successful call destroys that handler, and references taken from
  // StartLevelPopupHandler() before it no longer hold.
  Require(handler, "StartLevelPopupHandler");
  _startLevelPopupHandler = std::move(handler);
}

std::shared_ptr<::BaseBoardController> GameModeScreen::MakeBoard(std::shared_ptr<HintManager> hints,
                                                                 ::BoardSceneController& screen,
                                                                 bool isInfiniteContent) const {
  // A factory that is set decides alone: its result is returned as it is, with no fall back to the
  // normal board.
  if (_boardFactory) return _boardFactory(std::move(hints), screen, isInfiniteContent);
  return std::make_shared<NormalBoardController>(std::move(hints), &screen, isInfiniteContent);
}
