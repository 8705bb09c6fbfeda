#pragma once
#include <memory>

#include "game/modes/EndLevelPopupHandler.hpp"

class LevelEventModel;
class PlayerEventLevelsModel;

// A level event's end of level: each level's reward once, on its first win, and a next level
// only while the event runs and the level is not its last.
class LevelEventLevelEndPopupHandler : public EndLevelPopupHandler {
 public:
  LevelEventLevelEndPopupHandler(std::shared_ptr<PlayerEventLevelsModel> record,
                                 std::shared_ptr<LevelEventModel> event)
      : _record(std::move(record)), _event(std::move(event)) {}

  bool DoesLevelHasReward(const LevelModelShared& levelModel) override;
  bool DoesLevelHasReward(const DailyPuzzleModel&) override { return false; }
  std::shared_ptr<ResourcePool> GetReward(const LevelModel& levelModel) override;
  void OnRewarded(const LevelModel& levelModel) override;
  bool CanPlayNextLevel(const LevelModel& levelModel, bool firstTimeCompleted) override;

 private:
  std::shared_ptr<PlayerEventLevelsModel> _record;
  std::shared_ptr<LevelEventModel> _event;
};
