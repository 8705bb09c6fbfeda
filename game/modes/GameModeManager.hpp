#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/board/QuitReason.hpp"
#include "game/board/WordRules.hpp"

class BoardModel;
class GameModeView;
class OnBaseBoardInitializedManager;
class OnBaseBoardStartInitManager;

// The rules of the mode a board plays one level in. Board components ask it instead of testing
// the level's type; each way of playing derives its own. The board's model holds it, so it keeps
// no reference back: what needs the model is given it.
class GameModeManager {
 public:
  GameModeManager() = default;
  virtual ~GameModeManager() = default;
  GameModeManager(const GameModeManager&) = delete;
  GameModeManager& operator=(const GameModeManager&) = delete;

  ::QuitReason QuitReason() const { return _quitReason; }
  void SetQuitReason(::QuitReason reason) { _quitReason = reason; }
  int32_t HintsOnFail() const { return _hintsOnFail; }
  void SetHintsOnFail(int32_t hints) { _hintsOnFail = hints; }

  virtual GameModeView& View() = 0;
  virtual bool AcceptBonusWords() const = 0;
  virtual bool CollectBonusWords() const = 0;
  // The board's level's rows (0 without a level).
  virtual int32_t RowsToDisplayCount(const BoardModel& board) const;
  virtual bool AllowsCollectibles() const { return true; }
  // The board's level's columns (0 without a level).
  virtual int32_t ColumnsToDisplayCount(const BoardModel& board) const;
  virtual bool DisableTimeMode() const { return false; }
  virtual bool AllowsDictionary() const { return true; }
  virtual bool HandleOffensiveWords() const { return false; }
  // The word rules the board plays by under this mode.
  virtual WordRuleSet WordRules() const {
    return {AcceptBonusWords(), CollectBonusWords(), HandleOffensiveWords()};
  }
  virtual bool IsTimedHintAllowed() const { return true; }
  virtual bool IsVideoAdsPowerUpAllowed() const { return true; }
  virtual bool IsHighlightLastWordAllowed() const { return true; }
  virtual bool IsTilesModificationAllowed() const { return true; }
  virtual bool IsPiggyContributionAllowed() const { return true; }
  virtual bool IsTravelScoreAllowed() const { return true; }
  virtual bool AutoPlayInterstitialVideoAllowed() const { return true; }
  virtual bool IsBoardTutorialAllowed() const { return true; }
  virtual int32_t TimeLeftRedSeconds() const { return 10; }
  virtual int32_t TimeLeftWarningSfxSeconds() const { return 5; }
  // The base runs the action at once, when given.
  virtual void QuitLevel(bool playerDriven, const std::function<void()>& onQuitLevel);
  virtual void LaunchEndLevelSuccess(const std::function<void()>& action);
  // The configuration global "replay_time_level_extra_time" (0 without configuration).
  virtual int32_t GetExtraTimeAfterReplaying() const;

  // Registers the stage with the board and adds the stop action that removes it (the board
  // outlives its mode: its model holds it).
  void RegisterOnStartInitManager(BoardModel& board, OnBaseBoardStartInitManager* manager);
  void RegisterOnInitializedManager(BoardModel& board, OnBaseBoardInitializedManager* manager);
  void AddOnStopAction(std::function<void()> action);
  // Runs the stop actions in the order they were added; a failing one ends the run and its
  // exception reaches the caller.
  void Stop();

 private:
  std::vector<std::function<void()>> _stopActions;
  ::QuitReason _quitReason = ::QuitReason::NONE;
  int32_t _hintsOnFail = 0;
};
