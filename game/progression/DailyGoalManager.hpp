#pragma once
#include <cstdint>
#include <memory>

#include "framework/utils/DateTime.hpp"
#include "framework/utils/TimeSpan.hpp"
#include "platform/engyn/core/Object.hpp"

class DailyGoalCollectionDataModel;
class GameModel;
class PlayerModel;
class TrackingManager;

// The daily goals' service: whether they are on and unlocked, when the next goal starts, whether
// the new-goal popup may open by itself. It reads the game's current "daily_goal" table at every
// call, so a new configuration applies at once. Made without its services it stays locked.
// It holds what it is given weakly: the player's daily goal holds it.
class DailyGoalManager : public Engyn::Object {
 public:
  DailyGoalManager() = default;
  DailyGoalManager(std::shared_ptr<GameModel> game, std::shared_ptr<PlayerModel> player,
                   std::shared_ptr<TrackingManager> tracking);

  // The game's table; none without a game.
  virtual std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalData() const;
  // The table exists and is "enabled".
  virtual bool Enabled() const;
  // The player's highest level over every language has reached "unlock_level".
  virtual bool IsUnlocked() const;
  bool EnabledDoubleReward() const;
  // The time of day at which a day's goal starts.
  virtual Lanternfold::Utils::TimeSpan GetStartTime() const;
  virtual int32_t UnlockLevel() const;
  // Today's start while now is before it, else tomorrow's.
  Lanternfold::Utils::DateTime GetNextDailyGoalStartTime() const;
  bool CanShowNewDailyGoalPopup() const;
  // The board's one-time unlock popup: the player has a goal in progress, the flag is still set and
  // the feature is unlocked (the board adds: its level is not already complete).
  bool ShouldShowUnlockPopup(PlayerModel& player) const;
  // The progress popup at the end of a won level: on, the unlock level below the level now to play,
  // and a level goal in progress or just completed (the board adds: its mode shows daily goals).
  bool ShowsLevelEndProgress(PlayerModel& player) const;
  // Where the progress is reported; none when nothing tracks.
  std::shared_ptr<TrackingManager> Tracking() const { return _tracking.lock(); }

  static Lanternfold::Utils::DateTime NowLocal();

 private:
  std::weak_ptr<GameModel> _gameModel;
  std::weak_ptr<PlayerModel> _playerModel;
  std::weak_ptr<TrackingManager> _tracking;
};
