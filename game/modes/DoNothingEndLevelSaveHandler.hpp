#pragma once
#include "game/modes/IEndLevelSaveHandler.hpp"

// For modes whose levels leave the campaign's progress alone.
class DoNothingEndLevelSaveHandler : public IEndLevelSaveHandler {
 public:
  void OnLevelCompleted(const LevelModel&) override {}
};
