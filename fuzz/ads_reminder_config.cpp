// The back end's "ads_reminder" globals through the reminder's settings: any table reads without
// throwing, and no count or time reads negative.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "fuzz/QuietLog.hpp"
#include "game/ads-notifications/AdsReminderConfigProvider.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QuietLog::Install();
  AttrPtr<Attr> document = ParseFuzzJson(data, size);
  if (!document) return 0;
  AdsReminderConfigProvider config;
  config.Parse(*document->AsDic());
  FuzzCheck(config.TimeBetweenAdsReminder() >= 0, "a negative time between reminders");
  FuzzCheck(config.AmountAdsBetweenAdsReminder() >= 0, "a negative count of ads");
  FuzzCheck(config.TimeNoAdsForRewardedAd() >= 0, "a negative ad-free time");
  return 0;
}
