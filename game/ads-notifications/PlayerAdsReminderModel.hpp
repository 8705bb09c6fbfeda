#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "platform/engyn/core/Object.hpp"

// The remove-ads reminder's state, section "ads_reminder".
class PlayerAdsReminderModel : public Engyn::Object {
 public:
  static constexpr const char* kKey = "ads_reminder";
  static constexpr const char* kTimestampKey = "ads_reminder_timestamp";
  static constexpr const char* kAmountKey = "ads_amount_until_reminder";

  PlayerAdsReminderModel() = default;
  // 0 for a missing value.
  explicit PlayerAdsReminderModel(const Lanternfold::Attributes::AttrDic& dataDic);
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

  int64_t AdsReminderTimestamp = 0;
  int64_t AdsAmountUntilReminder = 0;
};
