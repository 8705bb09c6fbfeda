#pragma once
#include <memory>
#include <vector>

#include "game/modes/EventModeHandlers.hpp"
#include "game/modes/ui/EndLevelPopupView.hpp"
#include "game/modes/ui/IGameModeFactory.hpp"
#include "game/modes/ui/IStartLevelPopupHandler.hpp"

// A mode's bundle as the screens hold it: its data handlers, and the handlers that work on the
// board screen (the mode's rules made over the board's controller, the popups at the start and
// the end of a level). Every mode is a subclass; the board's model holds only the data half.
class EventModeScreenHandlers : public EventModeHandlers {
 public:
  // The data handlers in EventModeHandlers' order, the three screen handlers at their old places;
  // a missing screen handler is an ArgumentError naming its slot too.
  EventModeScreenHandlers(std::unique_ptr<IEndLevelSaveHandler> endLevelSaveHandler,
                          std::unique_ptr<IStartLevelPopupHandler> startLevelPopupHandler,
                          std::unique_ptr<::EndLevelPopupHandler> endLevelPopupHandler,
                          std::unique_ptr<::EndLevelPopupView> endLevelPopupView,
                          std::unique_ptr<::LevelProvider> levelProvider,
                          std::unique_ptr<ISaveLevelHander> saveLevelHander,
                          std::unique_ptr<::LevelTrackingHandler> levelTrackingHandler,
                          std::vector<std::unique_ptr<IReturnToMapChecker>> returnToMapCheckers,
                          std::unique_ptr<IMapModifier> mapModifier,
                          std::unique_ptr<IMusicHandler> musicHandler,
                          std::unique_ptr<::BoardModifier> boardModifier,
                          std::unique_ptr<IMapConfigProvider> mapModelProvider,
                          std::unique_ptr<IGameModeFactory> gameModeFactory,
                          std::shared_ptr<CollectibleRemover> collectibleRemover,
                          std::unique_ptr<IContentHandler> contentHandler);

  IStartLevelPopupHandler& StartLevelPopupHandler() const { return *_startLevelPopupHandler; }
  // A bundle may replace it after construction (one that wraps the standard start).
  void SetStartLevelPopupHandler(std::unique_ptr<IStartLevelPopupHandler> handler);
  ::EndLevelPopupView& EndLevelPopupView() const { return *_endLevelPopupView; }
  IGameModeFactory& GameModeFactory() const { return *_gameModeFactory; }

 private:
  std::unique_ptr<IStartLevelPopupHandler> _startLevelPopupHandler;
  std::unique_ptr<::EndLevelPopupView> _endLevelPopupView;
  std::unique_ptr<IGameModeFactory> _gameModeFactory;
};
