/*
 * Takes ownership of a mode's handlers and refuses a set that lacks a required one. The
 * constructor moves each handler into its member and then checks the members, which lets the
 * accessors dereference them without a test. Checkers added later pass the same check.
 */
#include "game/modes/GameModeDefinition.hpp"

#include <string>

#include "platform/engyn/core/Exceptions.hpp"

namespace {

// A template, so one check serves every pointer type. A null level provider gives the message
// "GameModeDefinition: no LevelProvider".
template <class T>
void Require(const T& handler, const char* slot) {
  if (!handler) throw Engyn::ArgumentError(std::string("GameModeDefinition: no ") + slot);
}

}  // namespace

GameModeDefinition::GameModeDefinition(
    std::unique_ptr<IEndLevelSaveHandler> endLevelSaveHandler,
    std::unique_ptr<::EndLevelPopupHandler> endLevelPopupHandler,
    std::unique_ptr<::LevelProvider> levelProvider, std::unique_ptr<ISaveLevelHander> saveLevelHander,
    std::unique_ptr<::LevelTrackingHandler> levelTrackingHandler,
    std::vector<std::unique_ptr<IReturnToMapChecker>> returnToMapCheckers,
    std::unique_ptr<IMapModifier> mapModifier, std::unique_ptr<IMusicHandler> musicHandler,
    std::unique_ptr<::BoardModifier> boardModifier, std::unique_ptr<IMapConfigProvider> mapModelProvider,
    std::shared_ptr<CollectibleRemover> collectibleRemover, std::unique_ptr<IContentHandler> contentHandler)
    : _endLevelSaveHandler(std::move(endLevelSaveHandler)),
      _endLevelPopupHandler(std::move(endLevelPopupHandler)),
      _levelProvider(std::move(levelProvider)),
      _saveLevelHander(std::move(saveLevelHander)),
      _levelTrackingHandler(std::move(levelTrackingHandler)),
      _returnToMapCheckers(std::move(returnToMapCheckers)),
      _mapModifier(std::move(mapModifier)),
      _musicHandler(std::move(musicHandler)),
      _boardModifier(std::move(boardModifier)),
      _mapModelProvider(std::move(mapModelProvider)),
      _collectibleRemover(std::move(collectibleRemover)),
      _contentHandler(std::move(contentHandler)) {
  // The checks read the members because the parameters are empty once moved from. The first
  // missing slot in this order is the one named, and the throw frees the handlers already taken
  // over.
  Require(_endLevelSaveHandler, "EndLevelSaveHandler");
  Require(_endLevelPopupHandler, "EndLevelPopupHandler");
  Require(_levelProvider, "LevelProvider");
  Require(_saveLevelHander, "SaveLevelHander");
  Require(_levelTrackingHandler, "LevelTrackingHandler");
  // An empty list is fine; a null entry in it is not.
  for (const auto& checker : _returnToMapCheckers) Require(checker, "ReturnToMapChecker");
  Require(_musicHandler, "MusicHandler");
  Require(_boardModifier, "BoardModifier");
  Require(_mapModelProvider, "MapModelProvider");
  Require(_contentHandler, "ContentHandler");
}

void GameModeDefinition::WithCollectibleRemover(
    const std::function<void(CollectibleRemover&)>& action) const {
  // The remover is lent by reference for the length of the call. An empty action is skipped too.
  if (_collectibleRemover && action) action(*_collectibleRemover);
}

void GameModeDefinition::AddReturnToMapChecker(std::unique_ptr<IReturnToMapChecker> checker) {
  // Checked before the push, so a refused checker leaves the list unchanged. Adding one can move
  // the list's storage, so don't do it while looping over ReturnToMapCheckers.
  Require(checker, "ReturnToMapChecker");
  _returnToMapCheckers.push_back(std::move(checker));
}
