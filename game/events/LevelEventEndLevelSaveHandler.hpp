#pragma once
#include <memory>

#include "game/modes/IEndLevelSaveHandler.hpp"

class PlayerEventLevelsModel;

// A won event level moves the event's record on; the campaign's progress stays.
class LevelEventEndLevelSaveHandler : public IEndLevelSaveHandler {
 public:
  explicit LevelEventEndLevelSaveHandler(std::shared_ptr<PlayerEventLevelsModel> record)
      : _record(std::move(record)) {}
  void OnLevelCompleted(const LevelModel& levelModel) override;

 private:
  std::shared_ptr<PlayerEventLevelsModel> _record;
};
