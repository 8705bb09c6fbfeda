/*
 * Lists the places a purchase can start from and turns each into the text that outcome events and
 * tracking carry.
 */
#pragma once
#include <cstdint>

// Where a purchase was started; its name is the outcome events' source.
enum class GameStoreTrackingSource : int32_t {
  StorePopup = 0,
  RemoveAdsReminderPopup = 1,
  SubscriptionsReminderPopup = 2,
  PiggyBankPopup = 3,
};

inline const char* GameStoreTrackingSourceName(GameStoreTrackingSource source) {
  switch (source) {
    case GameStoreTrackingSource::StorePopup:
      return "StorePopup";
    case GameStoreTrackingSource::RemoveAdsReminderPopup:
      return "RemoveAdsReminderPopup";
    case GameStoreTrackingSource::SubscriptionsReminderPopup:
      return "SubscriptionsReminderPopup";
    case GameStoreTrackingSource::PiggyBankPopup:
      return "PiggyBankPopup";
  }
  // Reached only by a value outside the enumerators, such as 4 cast to the type.
  return "";
}
