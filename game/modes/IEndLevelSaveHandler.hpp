#pragma once

class LevelModel;

// Records a won level in the player's progress; called once, before the end-level sequence.
class IEndLevelSaveHandler {
 public:
  virtual ~IEndLevelSaveHandler() = default;
  virtual void OnLevelCompleted(const LevelModel& levelModel) = 0;
};
