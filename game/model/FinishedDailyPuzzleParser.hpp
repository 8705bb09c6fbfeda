#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/model/FinishedDailyPuzzleModel.hpp"

// The stored form of a finished daily puzzle.
class FinishedDailyPuzzleParser {
 public:
  static constexpr const char* _kId = "date_id";
  static constexpr const char* _kRewards = "rewards";
  static constexpr const char* _kFinished = "finished";
  static constexpr const char* _kRepeating = "repeating";
  static constexpr const char* _kPlayed = "played";
  // Written only while a bought past puzzle waits to be played; a record without it is not paid.
  static constexpr const char* _kPayed = "payed";

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(
      const FinishedDailyPuzzleModel& finishedDailyPuzzle) const;
  FinishedDailyPuzzleModel Deserialize(const Lanternfold::Attributes::AttrDic& data) const;
};
