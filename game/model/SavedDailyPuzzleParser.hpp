/*
 * Declares the reader and writer for a daily puzzle in progress, which handle the date id
 * themselves and hand the level to the saved level parser.
 */
#pragma once
#include <memory>

#include "game/model/SavedDailyPuzzleModel.hpp"
#include "game/model/SavedLevelParser.hpp"

// The stored form of the daily puzzle in progress: "date_id" and "saved_level".
class SavedDailyPuzzleParser {
 public:
  static constexpr const char* kDateIdKey = "date_id";
  static constexpr const char* kSavedLevelKey = "saved_level";

  // The level parser may be null; the level is then neither written nor read.
  explicit SavedDailyPuzzleParser(std::shared_ptr<SavedLevelParser> savedLevelParser)
      : _savedLevelParser(std::move(savedLevelParser)) {}

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const SavedDailyPuzzleModel& model) const;
  std::shared_ptr<SavedDailyPuzzleModel> Deserialize(const Lanternfold::Attributes::AttrDic& data) const;

 private:
  std::shared_ptr<SavedLevelParser> _savedLevelParser;
};
