#pragma once
#include <memory>

class DailyPuzzleModel;
class LevelModel;
class LevelModelShared;
class ResourcePool;
namespace Lanternfold::Locale {
class LocalizeTextKey;
}

// A mode's answers at the end of a level: its chapter rewards, whether the player goes on to the
// next level, and the popup's title. Which popup opens is the screens' EndLevelPopupView.
class EndLevelPopupHandler {
 public:
  virtual ~EndLevelPopupHandler() = default;

  // Whether the level (or the daily puzzle) still gives its chapter reward.
  virtual bool DoesLevelHasReward(const LevelModelShared& levelModel) = 0;
  virtual bool DoesLevelHasReward(const DailyPuzzleModel& dailyPuzzleModel) = 0;
  virtual std::shared_ptr<ResourcePool> GetReward(const LevelModel& levelModel) = 0;
  // When the reward animations are complete.
  virtual void OnRewarded(const LevelModel& levelModel) = 0;
  // True starts the next level in the board screen; false closes the popup for the map.
  virtual bool CanPlayNextLevel(const LevelModel& levelModel, bool firstTimeCompleted) = 0;
  // The popup's title: "level_complete_subtitle" with the level number as its parameter.
  virtual std::shared_ptr<Lanternfold::Locale::LocalizeTextKey> EndLevelTitle(
      const LevelModel& levelModel) const;
};
