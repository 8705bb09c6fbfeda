/*
 * Builds the attribute dictionaries for the daily goal's open and progress events and sends them
 * through the tracking context. Both events share AddDailyGoalData for the goal's own fields, add
 * what is specific to them, and wrap the result under "daily_goal".
 */
#include "game/progression/DailyGoalEvents.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/utils/EnumUtils.hpp"
#include "game/analytics/TrackingContext.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/DailyGoalDataModel.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::MakeAttr;

namespace {

// "<name>_<amount>" per entry but "weight", comma-separated.
std::string RewardText(const ResourcePool* pool) {
  // A pool of coins 50, weight 3 and hints 1, in that order, gives "coins_50,hints_1". The comma
  // depends on the text so far, so a skipped "weight" in first place leaves no leading comma.
  std::string out;
  if (!pool) return out;
  for (const auto& [name, amount] : *pool) {
    if (name == "weight") continue;
    if (!out.empty()) out += ",";
    out += Lanternfold::Utils::Format("{0}_{1}", name, amount);
  }
  return out;
}

}  // namespace

// Without a goal the same keys are still written, with 0 for the amount and an empty type, so the
// event's shape doesn't change.
void DailyGoalEvents::AddDailyGoalData(AttrDic& d, const DailyGoalDataModel* goal,
                                       DailyGoalFigures figures) const {
  d.SetValue("objective_amount", goal ? goal->Require : int32_t{0});
  d.SetValue("objective_completed", figures.completed);
  d.SetValue("time_left", TrackingContext::Saturated(figures.secondsLeft));
  // Joins user and goal before encoding: user "42" with goal 7 encodes "42_7", and without a goal
  // "42_".
  d.SetValue("id", TrackingContext::Base64Of(TrackingContext::UserIdText() + "_" +
                                             (goal ? std::to_string(goal->Id) : std::string())));
  d.SetValue("type",
             goal ? Lanternfold::Utils::EnumUtils<DailyGoalType>::GetName(goal->Type) : std::string());
}

void DailyGoalEvents::TrackDailyGoalOpen(DailyGoalOpenType openType,
                                         const DailyGoalDataModel* dailyGoalDataModel,
                                         DailyGoalFigures figures) {
  auto d = MakeAttr<AttrDic>();
  d->SetValue("source", Lanternfold::Utils::EnumUtils<DailyGoalOpenType>::GetName(openType));
  AddDailyGoalData(*d, dailyGoalDataModel, figures);
  _context.Track(_kEventDailyGoalOpen, TrackingContext::Wrapped("daily_goal", d));
}

void DailyGoalEvents::TrackDailyGoalProgress(const DailyGoalDataModel* dailyGoalDataModel,
                                             DailyGoalFigures figures, bool completed,
                                             const ResourcePool* rewards, const ResourcePool* bonusRewards) {
  auto d = MakeAttr<AttrDic>();
  d->SetValue("completed", completed);
  AddDailyGoalData(*d, dailyGoalDataModel, figures);
  // A null pool becomes an empty string, which is what a step below the target reports for both
  // rewards.
  d->SetValue("reward", RewardText(rewards));
  d->SetValue("bonus_reward", RewardText(bonusRewards));
  _context.Track(_kEventDailyGoalProgress, TrackingContext::Wrapped("daily_goal", d));
}
