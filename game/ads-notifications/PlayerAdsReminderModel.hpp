#pragma once
#include <cstdint>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/IPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

// The remove-ads reminder's state, section "ads_reminder": registered by the reminder's installer.
class PlayerAdsReminderModel : public Engyn::Object, public IPlayerSection {
 public:
  static constexpr const char* kKey = "ads_reminder";
  static constexpr const char* kTimestampKey = "ads_reminder_timestamp";
  static constexpr const char* kAmountKey = "ads_amount_until_reminder";

  PlayerAdsReminderModel() = default;
  // 0 for a missing value.
  explicit PlayerAdsReminderModel(const Lanternfold::Attributes::AttrDic& dataDic);
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

  std::string_view Key() const override { return kKey; }
  int32_t SaveOrder() const override;
  // Every parse reads it afresh (0 for a missing value).
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  // Nothing until a parse has read it.
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  // Counts one ad (down to 0), then whether the reminder is due: the time reached and no ad left
  // to count.
  bool CheckMustShowReminder(int64_t currentTimestamp);
  void SetReminder(int64_t atTimestamp, int64_t amountAds);

  int64_t AdsReminderTimestamp = 0;
  int64_t AdsAmountUntilReminder = 0;

 private:
  bool _read = false;
};
