#pragma once
#include <cstdint>
#include <memory>

#include "game/features/FeatureSchedule.hpp"

// The live view of one schedule row: its period that matters now and the seconds left.
class FeatureScheduleTimeHandler {
 public:
  FeatureScheduleTimeHandler() = default;
  explicit FeatureScheduleTimeHandler(std::shared_ptr<const FeatureSchedule> schedule)
      : Schedule(std::move(schedule)) {}

  // The handler of no row, all zeros; followed when no row is.
  static const std::shared_ptr<FeatureScheduleTimeHandler>& InvalidSchedule();

  std::shared_ptr<const FeatureSchedule> Schedule;
  int64_t StartTimestamp = 0;
  int64_t EndTimestamp = 0;
  int64_t RemainingActiveTime = 0;
  int64_t RemainingTimeToStart = 0;
  int64_t RemainingPreviewTime = 0;
  // The period that names the occurrence; the period itself for every rule that does not restart.
  int64_t OccurrenceStart = 0;
  int64_t OccurrenceEnd = 0;

  // Now in the row's clock: server time, or the local wall clock read as UTC.
  int64_t ScheduleTimestamp() const;
  // A new period, then the remaining times; nothing without a row.
  void EvaluateSchedule();
  // The remaining times of the stored period at the clock's now; nothing without a row.
  void UpdateTimes();
  void UpdateTimes(int64_t now);
};
