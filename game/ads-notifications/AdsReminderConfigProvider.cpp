/*
 * Reads the reminder settings from one dictionary into the fields, overwriting what an earlier
 * Parse left, so a count whose key has gone returns to its default.
 */
#include "game/ads-notifications/AdsReminderConfigProvider.hpp"

#include <algorithm>

#include "game/ads-notifications/AdsGlobals.hpp"

void AdsReminderConfigProvider::Parse(const Lanternfold::Attributes::AttrDic& config) {
  auto count = [&config](const char* key, int64_t fallback) {
    AdsGlobals::Node node;
    if (!config.TryGet(key, node)) return fallback;
    // The clamp runs after the read, so a stored -5 becomes 0 and not the fallback.
    return std::max<int64_t>(AdsGlobals::Long(node, kTable, key, fallback), 0);
  };
  _timeBetweenAdsReminder = count(kTimeBetweenKey, kDefaultTimeBetweenAdsReminder);
  _amountAdsBetweenAdsReminder = count(kAmountBetweenKey, kDefaultAmountAdsBetweenAdsReminder);
  _timeNoAdsForRewardedAd = count(kTimeNoAdsKey, kDefaultTimeNoAdsForRewardedAd);
  AdsGlobals::Node offer;
  _shopOfferId =
      config.TryGet(kShopOfferKey, offer) ? AdsGlobals::Text(offer, kTable, kShopOfferKey, "") : "";
}
