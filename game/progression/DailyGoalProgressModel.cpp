/*
 * Keeps the player's current goal through its whole life: drawing it, counting steps, granting the
 * reward and replacing it on a later day. The goal is stored by id and looked up in the manager's
 * table when needed, so its definition may be null at any call. CheckNewDailyGoal decides when
 * SetupNewDailyGoal draws and StartGoal resets the state. IncreaseDailyGoalProgress then counts
 * steps and leaves the outcome in _lastSaveDailyGoal for the popups.
 */
#include "game/progression/DailyGoalProgressModel.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/SaturatingMath.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalEvents.hpp"
#include "platform/engyn/core/Clock.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Utils::DateTime;
using Lanternfold::Utils::TimeSpan;
using Lanternfold::Utils::TimeUtils;

namespace {

// A saved local timestamp as date ticks, held within the range (a hostile save must not overflow).
int64_t TicksOf(int64_t seconds) {
  // The limits are worked out before multiplying, because signed overflow is undefined in C++.
  // Seconds beyond them become the nearest int64 extreme, so comparisons with the current time
  // still order correctly.
  constexpr int64_t epoch = Engyn::Clock::UnixEpochTicks;
  constexpr int64_t perSecond = TimeSpan::TicksPerSecond;
  constexpr int64_t maxSeconds = (std::numeric_limits<int64_t>::max() - epoch) / perSecond;
  constexpr int64_t minSeconds = (std::numeric_limits<int64_t>::min() + epoch) / perSecond;
  if (seconds > maxSeconds) return std::numeric_limits<int64_t>::max();
  if (seconds < minSeconds) return std::numeric_limits<int64_t>::min();
  return seconds * perSecond + epoch;
}

// Rounds down rather than toward zero. Tick -1 divides to 0 with a negative remainder and so
// becomes day -1; otherwise the days on both sides of zero would share number 0.
int64_t DayOf(int64_t ticks) {
  int64_t day = ticks / TimeSpan::TicksPerDay;
  return ticks % TimeSpan::TicksPerDay < 0 ? day - 1 : day;
}

}  // namespace

DailyGoalProgressModel::DailyGoalProgressModel(const AttrDic* savedData,
                                               std::shared_ptr<DailyGoalManager> manager, PlayerModel* player)
    : _dailyGoalManager(std::move(manager)), _playerModel(player) {
  if (!savedData) {
    // When nothing can be drawn the fields keep their defaults, id 0 and an empty window, and a
    // later CheckNewDailyGoal can try again.
    SetupNewDailyGoal();
    return;
  }
  _currentDailyGoalId = savedData->GetValue("id")->ToInt();
  _currentPlayerProgress = savedData->GetValue("progress")->ToInt();
  _startTime = savedData->GetValue("start_time")->ToLong();
  _endTime = savedData->GetValue("end_time")->ToLong();
  _claimedRewards = savedData->GetValue("claimed")->ToBool();
  if (savedData->ContainsKey("view_time")) _lastViewDailyGoal = savedData->GetValue("view_time")->ToLong();
}

// Writes the same six keys the constructor reads; a change to one needs the other. The last step's
// result isn't saved, so a reloaded model reports no fresh rewards.
AttrPtr<AttrDic> DailyGoalProgressModel::Serialize() const {
  auto out = MakeAttr<AttrDic>();
  out->SetValue("id", _currentDailyGoalId);
  out->SetValue("progress", _currentPlayerProgress);
  out->SetValue("start_time", _startTime);
  out->SetValue("end_time", _endTime);
  out->SetValue("claimed", _claimedRewards);
  out->SetValue("view_time", _lastViewDailyGoal);
  return out;
}

std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalProgressModel::Data() const {
  return _dailyGoalManager ? _dailyGoalManager->DailyGoalData() : nullptr;
}

std::shared_ptr<DailyGoalDataModel> DailyGoalProgressModel::CurrentDailyGoal() const {
  auto data = Data();
  return data ? data->Find(_currentDailyGoalId) : nullptr;
}

int32_t DailyGoalProgressModel::TotalProgress() const {
  auto goal = CurrentDailyGoal();
  return goal ? goal->Require : 0;
}

std::string DailyGoalProgressModel::ExtraData_WordLength() const {
  auto goal = CurrentDailyGoal();
  AttrPtr<Attr> length;
  if (!goal || !goal->ExtraData || !goal->ExtraData->TryGet(DailyGoalDataModel::kWordLength, length) ||
      !length)
    return {};
  return length->AsValue()->ToString();
}

bool DailyGoalProgressModel::SetupNewDailyGoal() {
  auto data = Data();
  if (!data) return false;
  // Without a player the level is 0, so goals that require a higher level don't qualify.
  const int32_t level = _playerModel ? _playerModel->HighestLevelNotCompleted() : 0;
  auto qualifies = [level](const DailyGoalDataModel& goal) {
    return goal.Enable && goal.RequireLevel <= level;
  };
  // Counts the qualifying goals first, then walks the table again with the same test to reach the
  // one drawn. This gives them equal chances without building a list.
  int32_t candidates = 0;
  for (const auto& goal : data->DailyGoalDataModels())
    if (qualifies(*goal)) ++candidates;
  if (candidates == 0) {
    data->LogNoQualifyingGoal();
    return false;
  }
  int32_t pick = Lanternfold::Utils::RandomUtils::Range(0, candidates);
  for (const auto& goal : data->DailyGoalDataModels()) {
    // The decrement runs for qualifying goals only: with pick 2, two of them are passed over and
    // the third starts.
    if (!qualifies(*goal) || pick-- > 0) continue;
    StartGoal(*goal);
    break;
  }
  return true;
}

// Starts the goal at today's start time even if that hour is still ahead; steps made before it are
// not counted. Clearing the view time makes the new-goal popup due again.
void DailyGoalProgressModel::StartGoal(const DailyGoalDataModel& goal) {
  _currentDailyGoalId = goal.Id;
  _currentPlayerProgress = 0;
  const TimeSpan startTime = _dailyGoalManager ? _dailyGoalManager->GetStartTime() : TimeSpan();
  _startTime = TimeUtils::GetTimestamp(NowLocal().Date() + startTime);
  // Duration is in hours and is widened before multiplying, so a large value can't overflow 32
  // bits; 24 hours gives 86400 seconds.
  _endTime = SaturatingMath::Add(_startTime, static_cast<int64_t>(goal.Duration) * 3600);
  _lastViewDailyGoal = 0;
  _claimedRewards = false;
}

void DailyGoalProgressModel::CheckNewDailyGoal() {
  if (!_dailyGoalManager || !_dailyGoalManager->IsUnlocked() || !_dailyGoalManager->Enabled()) return;
  // A goal the table no longer defines can never be counted or shown: the next one starts now.
  if (!CurrentDailyGoal()) {
    SetupNewDailyGoal();
    return;
  }
  const DateTime now = NowLocal();
  // Both a later calendar day and today's start time are needed. With a 06:00 start, Monday's goal
  // survives Tuesday at 05:00 and is replaced at 06:01, whatever its end time. A clock set back to
  // an earlier day keeps the goal.
  if (DayOf(now.Ticks()) > DayOf(TicksOf(_startTime)) && now > now.Date() + _dailyGoalManager->GetStartTime())
    SetupNewDailyGoal();
}

void DailyGoalProgressModel::IncreaseDailyGoalProgress(DailyGoalType dailyGoalType, int32_t amount) {
  const int64_t now = NowLocal().Ticks();
  if (now < TicksOf(_startTime) || now > TicksOf(_endTime)) return;
  if (!_dailyGoalManager || !_dailyGoalManager->Enabled()) return;
  auto goal = CurrentDailyGoal();
  if (!goal || dailyGoalType != goal->Type) return;
  // Replaces the previous step's result, but only once the step is accepted; a rejected step
  // leaves the earlier result in place.
  _lastSaveDailyGoal.emplace();
  // The sum is made in 64 bits and clamped, so progress stops at the int32 limit instead of
  // wrapping.
  const int64_t progress = static_cast<int64_t>(_currentPlayerProgress) + amount;
  _currentPlayerProgress = static_cast<int32_t>(std::clamp<int64_t>(
      progress, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  _lastSaveDailyGoal->ProgressAmount = amount;
  // Steps after the claim still add to the progress but never draw or give a second reward.
  if (_claimedRewards) return;
  // With a target of 5, going from 3 to 4 is tracked as a partial step, while reaching 5 moves on
  // to the rewards.
  if (_currentPlayerProgress < goal->Require) {
    if (auto tracking = _dailyGoalManager->Tracking())
      DailyGoalEvents(tracking->Context())
          .TrackDailyGoalProgress(goal.get(), Figures(), false, nullptr, nullptr);
    return;
  }
  _lastSaveDailyGoal->Rewards = RandomReward(goal->Rewards);
  // The bonus pool is drawn and kept for later readers; the grant below covers the base pool
  // alone.
  _lastSaveDailyGoal->BonusRewards = RandomReward(goal->BonusRewards);
  if (_playerModel) {
    ResourcePool granted;
    for (const auto& [name, value] : *_lastSaveDailyGoal->Rewards)
      if (name != _kWeight) granted.Add(name, value);
    QPResourcesUtils::GiveReward(*_playerModel, granted, _kRewardSource, "", EconomyTracking::FromRoot());
  }
  _claimedRewards = true;
}

ResourcePool DailyGoalProgressModel::RandomReward(
    const std::vector<std::shared_ptr<IResourcesReward>>& rewards) {
  if (rewards.empty()) return {};
  float total = 0;
  for (const auto& reward : rewards)
    for (const auto& [name, value] : reward->Resources())
      if (name == _kWeight) total += static_cast<float>(value);
  return RewardAt(rewards, Lanternfold::Utils::RandomUtils::Range(0.f, total));
}

// With weights 1 and 3, a draw of 0.5 returns the first pool. A draw of 2.5 exceeds 1, then fits
// the running sum of 4, and returns the second. A draw equal to a running sum goes to the earlier
// pool.
ResourcePool DailyGoalProgressModel::RewardAt(const std::vector<std::shared_ptr<IResourcesReward>>& rewards,
                                              float r) {
  if (rewards.empty()) return {};
  float sum = 0;
  for (const auto& reward : rewards) {
    ResourcePool pool = reward->Resources();
    for (const auto& [name, value] : pool) {
      if (name == _kWeight) sum += static_cast<float>(value);
      if (r <= sum) return pool;
    }
  }
  // Catches a draw above the summed weights, so a non-empty list still yields one of its pools.
  return rewards.back()->Resources();
}

bool DailyGoalProgressModel::DailyGoalInProgress() const {
  if (!_dailyGoalManager || !_dailyGoalManager->IsUnlocked() || !_dailyGoalManager->Enabled()) return false;
  auto goal = CurrentDailyGoal();
  if (!goal || _claimedRewards || _currentPlayerProgress >= goal->Require) return false;
  return NowLocal().Ticks() < TicksOf(_endTime);
}

bool DailyGoalProgressModel::ShouldShowNewDailyGoalPopup() const {
  // Zero means the goal has not been viewed since it started, or that the save had no "view_time".
  if (_lastViewDailyGoal <= 0) return true;
  const DateTime now = NowLocal();
  const TimeSpan startTime = _dailyGoalManager ? _dailyGoalManager->GetStartTime() : TimeSpan();
  // With a 06:00 start, a view yesterday at 20:00 makes the popup due today if the goal is
  // unfinished; a view today at 06:30 keeps it closed.
  if (TicksOf(_lastViewDailyGoal) < (now.Date() + startTime).Ticks()) return DailyGoalInProgress();
  return false;
}

void DailyGoalProgressModel::OnViewedDailyGoal() {
  _lastViewDailyGoal = TimeUtils::GetTimestamp(NowLocal());
}

DateTime DailyGoalProgressModel::GetEndTime() const {
  // TicksOf can return either int64 extreme, which lies outside the dates' range, hence the clamp.
  return DateTime(std::clamp<int64_t>(TicksOf(_endTime), 0, DateTime::MaxTicks));
}

int64_t DailyGoalProgressModel::SecondsLeft() const {
  // Held within twice the dates' range, so the difference to now cannot overflow.
  const int64_t end = std::clamp<int64_t>(TicksOf(_endTime), -DateTime::MaxTicks, 2 * DateTime::MaxTicks);
  return (end - NowLocal().Ticks()) / TimeSpan::TicksPerSecond;
}

#ifndef NDEBUG
// Takes the normal counting path, so the time window, the enabled switch and the reward grant
// apply as in play.
void DailyGoalProgressModel::Cheat_AddProgress(int32_t amount) {
  if (auto goal = CurrentDailyGoal()) IncreaseDailyGoalProgress(goal->Type, amount);
}

// An index outside the table is ignored; a valid one is turned into its goal's id.
void DailyGoalProgressModel::Cheat_SwitchNewDailyGoal(int32_t index) {
  auto data = Data();
  if (!data || index < 0 || static_cast<size_t>(index) >= data->DailyGoalDataModels().size()) return;
  Cheat_SetupNewDailyGoalType(data->DailyGoalDataModels()[static_cast<size_t>(index)]->Id);
}

void DailyGoalProgressModel::Cheat_SetupNewDailyGoalType(int32_t id) {
  auto data = Data();
  if (auto goal = data ? data->Find(id) : nullptr) StartGoal(*goal);
}
#endif
