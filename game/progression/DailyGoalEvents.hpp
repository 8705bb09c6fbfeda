#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "game/progression/DailyGoalOpenType.hpp"

class DailyGoalDataModel;
class ResourcePool;
class TrackingContext;

// What an event tells of the goal's progress: the steps done and the seconds left of its day.
struct DailyGoalFigures {
  int32_t completed = 0;
  int64_t secondsLeft = 0;
};

// The daily goal's events: its popup opened, its progress.
class DailyGoalEvents {
 public:
  static constexpr const char* _kEventDailyGoalOpen = "daily_goal.open";
  static constexpr const char* _kEventDailyGoalProgress = "daily_goal.progress";

  explicit DailyGoalEvents(const TrackingContext& context) : _context(context) {}

  void TrackDailyGoalOpen(DailyGoalOpenType openType, const DailyGoalDataModel* dailyGoalDataModel,
                          DailyGoalFigures figures);
  void TrackDailyGoalProgress(const DailyGoalDataModel* dailyGoalDataModel, DailyGoalFigures figures,
                              bool completed, const ResourcePool* rewards, const ResourcePool* bonusRewards);

 private:
  void AddDailyGoalData(Lanternfold::Attributes::AttrDic& d, const DailyGoalDataModel* goal,
                        DailyGoalFigures figures) const;

  const TrackingContext& _context;
};
