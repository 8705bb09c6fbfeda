#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ResourcePool.hpp"

// The subscription's settings, the "config" of the "subscriptions" table.
class SubscriptionsConfig {
 public:
  // Replaces the settings as a whole and reads every field again from them.
  void SetGlobals(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> globals);
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Globals() const {
    return _globals;
  }

  // Never set in this build.
  bool Enabled() const { return _enabled; }
  bool EnableById() const { return _enableById; }
  bool IsUserIdEnabled(uint64_t userId) const;

  int32_t MinLevel = 0;
  std::string MinVersion;
  double VanityDiscount = 0;
  bool NoAds = false;
  int32_t ExtraDailySpinTicket = 0;
  std::string StoreIcon;
  ResourcePool DailyRewards;
  int64_t TimeBetweenPurchaseReminder = 0;

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _globals =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  bool _enabled = false;
  bool _enableById = false;
  std::set<std::string, std::less<>> _enabledIds;
};
