/*
 * Holds the reminder settings behind a read-only interface: the getters answer the defaults until
 * Parse has run, then whatever the latest Parse stored.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The "ads_reminder" globals. A missing key keeps its default; a key of the wrong kind too, with a
// log; a negative count or time reads 0.
class AdsReminderConfigProvider : public Engyn::Object, public IAdsReminderConfigProvider {
 public:
  // Passed to the AdsGlobals readers beside the key. The lookup uses the key alone, so Parse needs
  // the dictionary that holds these keys directly, not one level above it.
  static constexpr const char* kTable = "ads_reminder";
  static constexpr const char* kTimeBetweenKey = "time_between_ads_reminder";
  static constexpr const char* kAmountBetweenKey = "amount_ads_between_ads_reminder";
  static constexpr const char* kShopOfferKey = "shop_offer_id";
  static constexpr const char* kTimeNoAdsKey = "no_ads_seconds_for_rewarded_ad";

  int64_t TimeBetweenAdsReminder() const override { return _timeBetweenAdsReminder; }
  int64_t AmountAdsBetweenAdsReminder() const override { return _amountAdsBetweenAdsReminder; }
  // Returns a copy, so a text a caller still holds is not changed by a later Parse.
  std::string ShopOfferId() const override { return _shopOfferId; }
  int64_t TimeNoAdsForRewardedAd() const override { return _timeNoAdsForRewardedAd; }
  void Parse(const Lanternfold::Attributes::AttrDic& config) override;

 private:
  int64_t _timeBetweenAdsReminder = kDefaultTimeBetweenAdsReminder;
  int64_t _amountAdsBetweenAdsReminder = kDefaultAmountAdsBetweenAdsReminder;
  std::string _shopOfferId;
  int64_t _timeNoAdsForRewardedAd = kDefaultTimeNoAdsForRewardedAd;
};
