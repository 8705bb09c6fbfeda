#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/modes/GameModeDefinition.hpp"
#include "game/modes/ui/EndLevelPopupView.hpp"
#include "game/modes/ui/IGameModeFactory.hpp"
#include "game/modes/ui/IStartLevelPopupHandler.hpp"

class BaseBoardController;
class BoardSceneController;
class HintManager;

// A mode as the screens hold it: its definition (the data handlers, which the board's model
// holds), and what works on the board screen (its board kind, the rules made over the board's
// controller, the popups at the start and the end of a level). Every mode is a subclass; it holds
// its definition and is none.
class GameModeScreen {
 public:
  // The definition's handlers in its order, the three screen handlers at their old places; a
  // missing screen handler is an ArgumentError naming its slot too.
  GameModeScreen(std::unique_ptr<IEndLevelSaveHandler> endLevelSaveHandler,
                 std::unique_ptr<IStartLevelPopupHandler> startLevelPopupHandler,
                 std::unique_ptr<::EndLevelPopupHandler> endLevelPopupHandler,
                 std::unique_ptr<::EndLevelPopupView> endLevelPopupView,
                 std::unique_ptr<::LevelProvider> levelProvider,
                 std::unique_ptr<ISaveLevelHander> saveLevelHander,
                 std::unique_ptr<::LevelTrackingHandler> levelTrackingHandler,
                 std::vector<std::unique_ptr<IReturnToMapChecker>> returnToMapCheckers,
                 std::unique_ptr<IMapModifier> mapModifier, std::unique_ptr<IMusicHandler> musicHandler,
                 std::unique_ptr<::BoardModifier> boardModifier,
                 std::unique_ptr<IMapConfigProvider> mapModelProvider,
                 std::unique_ptr<IGameModeFactory> gameModeFactory,
                 std::shared_ptr<CollectibleRemover> collectibleRemover,
                 std::unique_ptr<IContentHandler> contentHandler);
  virtual ~GameModeScreen() = default;
  GameModeScreen(const GameModeScreen&) = delete;
  GameModeScreen& operator=(const GameModeScreen&) = delete;

  // The mode's data: what the board's model and the map hold of it.
  ::GameModeDefinition& Definition() const { return *_definition; }
  IStartLevelPopupHandler& StartLevelPopupHandler() const { return *_startLevelPopupHandler; }
  // A mode may replace it after construction (one that wraps the standard start).
  void SetStartLevelPopupHandler(std::unique_ptr<IStartLevelPopupHandler> handler);
  ::EndLevelPopupView& EndLevelPopupView() const { return *_endLevelPopupView; }
  IGameModeFactory& GameModeFactory() const { return *_gameModeFactory; }
  // The board kind the mode plays, made for the board screen with the screen's hint manager: the
  // campaign's (its infinite content's when the screen opens that) unless the mode sets its own,
  // or whoever opens the board screen for a board kind that has no mode of its own yet (the duel's).
  using BoardFactory = std::function<std::shared_ptr<::BaseBoardController>(
      std::shared_ptr<HintManager> hints, ::BoardSceneController& screen, bool isInfiniteContent)>;
  std::shared_ptr<::BaseBoardController> MakeBoard(std::shared_ptr<HintManager> hints,
                                                   ::BoardSceneController& screen,
                                                   bool isInfiniteContent) const;
  void SetBoardFactory(BoardFactory factory) { _boardFactory = std::move(factory); }
  // Ends with the screen's half: what points back to it holds a guard of it (Guarded).
  const Liveness& Life() const { return _life; }

 private:
  // Made with the screen's half; the board's model keeps a guard of it.
  std::unique_ptr<::GameModeDefinition> _definition;
  std::unique_ptr<IStartLevelPopupHandler> _startLevelPopupHandler;
  std::unique_ptr<::EndLevelPopupView> _endLevelPopupView;
  std::unique_ptr<IGameModeFactory> _gameModeFactory;
  BoardFactory _boardFactory;
  Liveness _life;
};
