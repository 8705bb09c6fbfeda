/*
 * Assembles the daily puzzle's game mode by handing the base screen a full set of handlers, some
 * made for the daily puzzle and the others standard or do-nothing ones. The short constructor
 * takes its services from the root and delegates to the longer one, which does the work. Once the
 * base is built, the popup view is pointed back at this bundle and the board factory is installed,
 * so boards made later play the puzzle given here.
 */
#include "game/modes/daily/ui/DailyEventModeHandlers.hpp"

#include "game/board/ui/HintManager.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/GameTypeUtils.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/DoNothingEndLevelSaveHandler.hpp"
#include "game/modes/EmptyContentHandler.hpp"
#include "game/modes/StandardMapConfigProvider.hpp"
#include "game/modes/StandardMusicHandler.hpp"
#include "game/modes/StandardSaveLevelHandler.hpp"
#include "game/modes/daily/DailyLevelProvider.hpp"
#include "game/modes/daily/DailyLevelTrackingHandler.hpp"
#include "game/modes/daily/ui/DailyEndLevelPopupHandler.hpp"
#include "game/modes/daily/ui/DailyPuzzleBoardController.hpp"
#include "game/modes/ui/StandardGameModeFactory.hpp"
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"
#include "game/modes/ui/StaticBoardModifier.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"

// The temporary services record lives until the delegated constructor returns, which covers the
// building of the handlers but nothing after it.
DailyEventModeHandlers::DailyEventModeHandlers(const std::shared_ptr<DailyPuzzleModel>& dailyPuzzleModel)
    : DailyEventModeHandlers(dailyPuzzleModel, ModeServices::FromRoot()) {}

DailyEventModeHandlers::DailyEventModeHandlers(const std::shared_ptr<DailyPuzzleModel>& dailyPuzzleModel,
                                               const ModeServices& services)
    : GameModeScreen(
          std::make_unique<DoNothingEndLevelSaveHandler>(),
          // Looked up: the offers' handler is a screen service, no part of the modes' record.
          std::make_unique<StandardStartLevelPopupHandler>(RootServices::TryResolve<OfferPopupUIHandler>()),
          std::make_unique<DailyEndLevelPopupHandler>(services), std::make_unique<DailyEndLevelPopupView>(),
          std::make_unique<DailyLevelProvider>(dailyPuzzleModel),
          std::make_unique<StandardSaveLevelHandler>(true), std::make_unique<DailyLevelTrackingHandler>(), {},
          nullptr, std::make_unique<StandardMusicHandler>(), std::make_unique<StaticBoardModifier>(),
          std::make_unique<StandardMapConfigProvider>(services.Map),
          std::make_unique<StandardGameModeFactory>(), nullptr, std::make_unique<EmptyContentHandler>()) {
  // Built above as the daily view.
  static_cast<DailyEndLevelPopupView&>(EndLevelPopupView()).SetHandlers(this);
  SetBoardFactory(DailyBoard(dailyPuzzleModel));
  // Runs at construction, before the factory has made a board, so opening the mode is enough to
  // set the stamp; no word has to be found.
  GameTypeUtils::SetLastPlayedTimeStamp(GameType::DAILY_PUZZLE);
}

GameModeScreen::BoardFactory DailyEventModeHandlers::DailyBoard(
    std::shared_ptr<DailyPuzzleModel> dailyPuzzle) {
  // The puzzle is captured by value, so the factory shares ownership of it and can run long after
  // this static method has returned. The unnamed bool is ignored.
  return [dailyPuzzle](std::shared_ptr<HintManager> hints, ::BoardSceneController& screen, bool) {
    return std::make_shared<DailyPuzzleBoardController>(dailyPuzzle, std::move(hints), &screen);
  };
}
