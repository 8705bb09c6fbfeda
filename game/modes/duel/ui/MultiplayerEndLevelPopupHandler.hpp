#pragma once
#include <memory>

#include "game/modes/EndLevelPopupHandler.hpp"
#include "game/modes/ui/EndLevelPopupView.hpp"

class MatchInfo;

// The end of a duel: its reward is the result popup's trophies, no chapter's; never a next level.
class MultiplayerEndLevelPopupHandler : public EndLevelPopupHandler {
 public:
  bool DoesLevelHasReward(const LevelModelShared&) override { return true; }
  bool DoesLevelHasReward(const DailyPuzzleModel&) override { return true; }
  std::shared_ptr<ResourcePool> GetReward(const LevelModel&) override { return nullptr; }
  void OnRewarded(const LevelModel&) override {}
  bool CanPlayNextLevel(const LevelModel&, bool) override { return false; }
};

// Pushes the duel's result popup over the board, whatever the result (the popup reads the
// match's), set up with the match, the board and its top bar before it shows.
class MultiplayerEndLevelPopupView : public EndLevelPopupView {
 public:
  explicit MultiplayerEndLevelPopupView(std::shared_ptr<MatchInfo> matchInfo)
      : _matchInfo(std::move(matchInfo)) {}
  void ShowPopup(BaseBoardController& baseBoardController, const std::shared_ptr<BoardConfigData>& config,
                 BoardResult result) override;

 private:
  std::shared_ptr<MatchInfo> _matchInfo;
};
