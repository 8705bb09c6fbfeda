#pragma once
#include <cstdint>
#include <string>

#include "framework/attributes/AttrDic.hpp"

// The remove-ads reminder's settings, and the ad-free time one rewarded video buys.
class IAdsReminderConfigProvider {
 public:
  static constexpr int64_t kDefaultTimeBetweenAdsReminder = 86400;
  static constexpr int64_t kDefaultAmountAdsBetweenAdsReminder = 5;
  static constexpr int64_t kDefaultTimeNoAdsForRewardedAd = 3600;

  virtual ~IAdsReminderConfigProvider() = default;
  // Seconds between two reminders.
  virtual int64_t TimeBetweenAdsReminder() const { return kDefaultTimeBetweenAdsReminder; }
  // Ads to be seen between two reminders.
  virtual int64_t AmountAdsBetweenAdsReminder() const { return kDefaultAmountAdsBetweenAdsReminder; }
  // The store product id of the remove-ads pack.
  virtual std::string ShopOfferId() const = 0;
  // Seconds without ads that one rewarded video gives.
  virtual int64_t TimeNoAdsForRewardedAd() const { return kDefaultTimeNoAdsForRewardedAd; }
  // From the "globals"/"ads_reminder" key–value tab.
  virtual void Parse(const Lanternfold::Attributes::AttrDic& config) = 0;
};
