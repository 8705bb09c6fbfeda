#include "game/progression/DailyGoalProgressModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/QPResourcesUtils.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Utils::TimeUtils;

DailyGoalProgressModel::DailyGoalProgressModel(const AttrDic* savedData,
                                               std::shared_ptr<DailyGoalManager> manager,
                                               IPlayerResources* player)
    : _manager(std::move(manager)), _player(player) {
  if (!savedData) {
    SetUpNextGoal();
    return;
  }
  Id = savedData->GetValue("id")->ToString();
  Progress = savedData->GetValue("progress")->ToInt();
  StartTime = savedData->GetValue("start_time")->ToLong();
  EndTime = savedData->GetValue("end_time")->ToLong();
  Claimed = savedData->GetValue("claimed")->ToBool();
  HasViewTime = savedData->ContainsKey("view_time");
  ViewTime = savedData->GetValue("view_time")->ToLong();
  if (_manager) _goal = _manager->GetGoal(Id);
}

AttrPtr<AttrDic> DailyGoalProgressModel::Serialize() const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue("id", Id);
  out->SetValue("progress", Progress);
  out->SetValue("start_time", StartTime);
  out->SetValue("end_time", EndTime);
  out->SetValue("claimed", Claimed);
  if (HasViewTime) out->SetValue("view_time", ViewTime);
  return out;
}

bool DailyGoalProgressModel::UnlockedAndEnabled() const {
  return _manager && _manager->IsUnlocked() && _manager->Enabled();
}

void DailyGoalProgressModel::SetUpNextGoal() {
  _goal = _manager ? _manager->PickNextGoal() : nullptr;
  Id = _goal ? _goal->Id : std::string();
  Progress = 0;
  Claimed = false;
  HasViewTime = false;
  ViewTime = 0;
  auto now = DateUtils::NowLocal();
  auto start = now.Date() + (_manager ? _manager->GetStartTime() : Lanternfold::Utils::TimeSpan());
  StartTime = TimeUtils::GetTimestamp(start);
  EndTime = StartTime + TimeUtils::SecondsInADay;
}

void DailyGoalProgressModel::CheckNewDailyGoal() {
  if (!UnlockedAndEnabled()) return;
  auto now = DateUtils::NowLocal();
  int64_t today = TimeUtils::GetTimestamp(now.Date());
  int64_t startDay = StartTime - StartTime % TimeUtils::SecondsInADay;
  if (today > startDay && now.TimeOfDay() > _manager->GetStartTime()) SetUpNextGoal();
}

bool DailyGoalProgressModel::DailyGoalInProgress() const {
  if (!UnlockedAndEnabled() || !_goal || Claimed) return false;
  if (TimeUtils::GetTimestamp(DateUtils::NowLocal()) >= EndTime) return false;
  return Progress < _goal->Amount;
}

void DailyGoalProgressModel::IncreaseDailyGoalProgress(DailyGoalType dailyGoalType, int32_t amount) {
  if (!_goal || _goal->Type != dailyGoalType || Claimed) return;
  int64_t now = TimeUtils::GetTimestamp(DateUtils::NowLocal());
  if (now < StartTime || now >= EndTime) return;
  Progress += amount;
  if (Progress < _goal->Amount) return;
  Claimed = true;
  _lastSaveDailyGoal = _goal;
  if (_player)
    QPResourcesUtils::GiveReward(*_player, _goal->Rewards, "daily_goal", Id, EconomyTracking::FromRoot());
}

void DailyGoalProgressModel::OnViewedDailyGoal() {
  ViewTime = TimeUtils::GetTimestamp(DateUtils::NowLocal());
  HasViewTime = true;
}
