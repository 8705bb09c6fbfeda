#pragma once
#include <functional>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/ResourceType.hpp"
#include "game/model/YearMonthDay.hpp"
#include "platform/engyn/core/Object.hpp"

class IPlayerResources;

// The daily wheel's player data under "daily_rewards": the server day of the last daily ticket,
// and a second day that is only kept.
class SpinningWheelPlayerModel : public Engyn::Object {
 public:
  static constexpr const char* DailyRewardCategory = "daily_reward";

  // Both days are today's server day.
  SpinningWheelPlayerModel();

  // A missing or unreadable day keeps today's server day.
  void Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& root);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize() const;

  // The daily ticket: when the stored day is before today's server day, onNewDay runs (may be
  // empty), one ticket of activeTicket is added and tracked, and the stored day becomes today.
  // Missed days still give one; a stored day after today (a clock set back) gives none. A ticket
  // of no known kind is not granted. True when a ticket was granted.
  bool CheckDailyRewardDate(IPlayerResources& player, ResourceType activeTicket,
                            const EconomyTracking& tracking, const std::function<void()>& onNewDay = {});

  const YearMonthDay& DailyRewardLastAcquiredDate() const { return _dailyRewardLastAcquiredDate; }
  const YearMonthDay& DailyRewardAdsLastResetDate() const { return _dailyRewardAdsLastResetDate; }

 private:
  YearMonthDay _dailyRewardAdsLastResetDate;
  YearMonthDay _dailyRewardLastAcquiredDate;
};
