#pragma once
#include "game/modes/EndLevelPopupHandler.hpp"
#include "game/modes/ui/EndLevelPopupView.hpp"

// The end of a trivia question: no level rewards and no next level from a popup.
class TriviaEndLevelPopupHandler : public EndLevelPopupHandler {
 public:
  bool DoesLevelHasReward(const LevelModelShared&) override { return false; }
  bool DoesLevelHasReward(const DailyPuzzleModel&) override { return false; }
  std::shared_ptr<ResourcePool> GetReward(const LevelModel& levelModel) override;
  void OnRewarded(const LevelModel& levelModel) override;
  bool CanPlayNextLevel(const LevelModel&, bool) override { return false; }
};

// The end of a trivia question goes to the trivia board's run (next question, continue offer);
// the run's end leaves the board without costing a life.
class TriviaEndLevelPopupView : public EndLevelPopupView {
 public:
  void ShowPopup(BaseBoardController& baseBoardController, const std::shared_ptr<BoardConfigData>& config,
                 BoardResult result) override;
  // The run is over: the board is left without costing a life, whatever the result.
  static void Finish(BaseBoardController& board, BoardResult result);
};
