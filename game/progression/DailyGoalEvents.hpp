#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/progression/DailyGoalOpenType.hpp"

class DailyGoalDataModel;
class ResourcePool;
class TrackingContext;

// The daily goal's events: its popup opened, its progress.
class DailyGoalEvents {
 public:
  static constexpr const char* _kEventDailyGoalOpen = "daily_goal.open";
  static constexpr const char* _kEventDailyGoalProgress = "daily_goal.progress";

  explicit DailyGoalEvents(const TrackingContext& context) : _context(context) {}

  void TrackDailyGoalOpen(DailyGoalOpenType openType, const DailyGoalDataModel* dailyGoalDataModel);
  void TrackDailyGoalProgress(const DailyGoalDataModel* dailyGoalDataModel, bool completed,
                              const ResourcePool* rewards, const ResourcePool* bonusRewards);

 private:
  void AddDailyGoalData(Lanternfold::Attributes::AttrDic& d, const DailyGoalDataModel* goal) const;

  const TrackingContext& _context;
};
