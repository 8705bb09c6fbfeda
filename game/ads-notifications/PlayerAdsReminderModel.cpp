/*
 * Keeps a time and a number of ads to count down, and loads and saves both as one section of the
 * player's document. SetReminder arms the pair, and CheckMustShowReminder then uses it up one ad
 * at a time.
 */
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/PlayerSaveOrder.hpp"

using namespace Lanternfold::Attributes;

PlayerAdsReminderModel::PlayerAdsReminderModel(const AttrDic& dataDic) {
  Read(dataDic);
}

int32_t PlayerAdsReminderModel::SaveOrder() const {
  return PlayerSaveOrder::Of(kKey);
}

void PlayerAdsReminderModel::Read(const AttrDic& document) {
  AttrPtr<AttrDic> section = document.Get(kKey)->AsDic();
  AdsReminderTimestamp = section->GetValue(kTimestampKey)->ToLong();
  AdsAmountUntilReminder = section->GetValue(kAmountKey)->ToLong();
  _read = true;
}

void PlayerAdsReminderModel::Write(AttrDic& document) const {
  if (_read) Serialize(document);
}

void PlayerAdsReminderModel::Serialize(AttrDic& attrDic) const {
  auto section = MakeAttr<AttrDic>();
  section->SetValue(kTimestampKey, AdsReminderTimestamp);
  section->SetValue(kAmountKey, AdsAmountUntilReminder);
  attrDic.Set(kKey, section);
}

bool PlayerAdsReminderModel::CheckMustShowReminder(int64_t currentTimestamp) {
  // Each call uses up one ad, so call this once per ad: from 2, the first call leaves 1 and the
  // second leaves 0.
  AdsAmountUntilReminder = AdsAmountUntilReminder > 0 ? AdsAmountUntilReminder - 1 : 0;
  return currentTimestamp >= AdsReminderTimestamp && AdsAmountUntilReminder == 0;
}

void PlayerAdsReminderModel::SetReminder(int64_t atTimestamp, int64_t amountAds) {
  AdsReminderTimestamp = atTimestamp;
  AdsAmountUntilReminder = amountAds;
  // Without this, a reminder set before the first Read would be skipped by Write.
  _read = true;
}
