#pragma once
#include <functional>
#include <memory>

#include "game/board/BoardResult.hpp"
#include "platform/engyn/scene/Ref.hpp"

class BaseBoardController;
class BoardConfigData;
class DailyPuzzleModel;
class EndLevelPopupController;
class LevelModel;
class LevelModelShared;
class ResourcePool;
namespace Lanternfold::Locale {
class LocalizeTextKey;
}

// Which end-of-level popup opens for a mode, its chapter rewards, whether the player goes on to
// the next level, and the popup's title.
class EndLevelPopupHandler {
 public:
  // Runs a mode's own animation inside the end-level popup, then the continuation.
  using EndLevelAndAnimation =
      std::function<void(EndLevelPopupController& popup, std::function<void()> onDone)>;

  virtual ~EndLevelPopupHandler() = default;

  // Whether the level (or the daily puzzle) still gives its chapter reward.
  virtual bool DoesLevelHasReward(const LevelModelShared& levelModel) = 0;
  virtual bool DoesLevelHasReward(const DailyPuzzleModel& dailyPuzzleModel) = 0;
  virtual std::shared_ptr<ResourcePool> GetReward(const LevelModel& levelModel) = 0;
  // When the reward animations are complete.
  virtual void OnRewarded(const LevelModel& levelModel) = 0;
  // True starts the next level in the board screen; false closes the popup for the map.
  virtual bool CanPlayNextLevel(const LevelModel& levelModel, bool firstTimeCompleted) = 0;
  virtual void ShowPopup(BaseBoardController& baseBoardController,
                         const std::shared_ptr<BoardConfigData>& config, BoardResult result) = 0;
  // The popup's title: "level_complete_subtitle" with the level number as its parameter.
  virtual std::shared_ptr<Lanternfold::Locale::LocalizeTextKey> EndLevelTitle(
      const LevelModel& levelModel) const;

  const EndLevelAndAnimation& EndLevelAndAnimationAction() const { return _endLevelAndAnimationAction; }
  void SetEndLevelAndAnimationAction(EndLevelAndAnimation action) {
    _endLevelAndAnimationAction = std::move(action);
  }
  // Calls the action with the hook when a mode set one.
  void DoWithEndLevelAndAnimationAction(const std::function<void(const EndLevelAndAnimation&)>& action) const;

  // Stores the board and its configuration, then opens the lose popup from the configuration's
  // template for every result but Success (the board configures it), or ShowEndLevelPopup.
  void ShowPopupStandard(BaseBoardController& board, const std::shared_ptr<BoardConfigData>& config,
                         BoardResult result);
  // Opens the end-level popup from the stored configuration's template on the stored board's
  // screen; the board configures it.
  void ShowEndLevelPopup();
  // When the player has just rescued an animal, opens the get-animal popup of the board's
  // configuration with the go-on action and the board (without that template, goes on at once);
  // otherwise nothing (the action is not called).
  void ShowGetAnimalPopup(std::function<void()> goOnNextLevel, BaseBoardController& baseBoardController);

 protected:
  // The board and its configuration of the last standard showing; the board screen closes its
  // popups before its board goes.
  BaseBoardController* _boardController = nullptr;
  std::shared_ptr<BoardConfigData> _boardConfig;

 private:
  EndLevelAndAnimation _endLevelAndAnimationAction;
};
