#pragma once
#include <memory>

#include "game/modes/ModeServices.hpp"
#include "game/modes/ui/GameModeScreen.hpp"

class DailyPuzzleModel;

// The daily puzzle's bundle for one day's puzzle. Making it stamps the daily puzzle as played now.
class DailyEventModeHandlers : public GameModeScreen {
 public:
  explicit DailyEventModeHandlers(const std::shared_ptr<DailyPuzzleModel>& dailyPuzzleModel);
  // Its handlers given the services a caller holds.
  DailyEventModeHandlers(const std::shared_ptr<DailyPuzzleModel>& dailyPuzzleModel,
                         const ModeServices& services);
  // The daily puzzle's board for that puzzle.
  static GameModeScreen::BoardFactory DailyBoard(std::shared_ptr<DailyPuzzleModel> dailyPuzzle);
};
