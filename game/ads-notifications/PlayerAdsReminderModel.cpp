#include "game/ads-notifications/PlayerAdsReminderModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "platform/engyn/app/Prefs.hpp"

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

void GameNotificationPlayerModel::Serialize(AttrDic& attrDic) const {
  Section.Serialize(attrDic, kKey);
  Engyn::Prefs::Current().SetInt(kAcceptedPrefsKey, Accepted ? 1 : 0);
}

int32_t GameNotificationPlayerModel::SaveOrder() const {
  return PlayerSaveOrder::Of(kKey);
}

void GameNotificationPlayerModel::Read(const AttrDic& document) {
  Section = RawPlayerSection(document, kKey);
  Accepted = false;
  _read = true;
}

void GameNotificationPlayerModel::Write(AttrDic& document) const {
  if (_read) Serialize(document);
}
