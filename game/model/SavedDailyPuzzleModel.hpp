#pragma once
#include <memory>
#include <string>

#include "game/model/SavedLevelModel.hpp"

class DailyPuzzleModel;

// The daily puzzle in progress: its date id and its saved level.
class SavedDailyPuzzleModel : public Engyn::Object {
 public:
  SavedDailyPuzzleModel() = default;
  // For the puzzle's date id, without a saved level yet.
  explicit SavedDailyPuzzleModel(const DailyPuzzleModel& dailyPuzzle);
  SavedDailyPuzzleModel(std::string dateId, std::shared_ptr<SavedLevelModel> savedLevel)
      : DateId(std::move(dateId)), SavedLevel(std::move(savedLevel)) {}

  std::string DateId;
  std::shared_ptr<SavedLevelModel> SavedLevel;
};
