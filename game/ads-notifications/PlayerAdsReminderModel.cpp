#include "game/ads-notifications/PlayerAdsReminderModel.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "platform/engyn/app/Prefs.hpp"

using namespace Lanternfold::Attributes;

PlayerAdsReminderModel::PlayerAdsReminderModel(const AttrDic& dataDic) {
  AttrPtr<AttrDic> section = dataDic.Get(kKey)->AsDic();
  AdsReminderTimestamp = section->GetValue(kTimestampKey)->ToLong();
  AdsAmountUntilReminder = section->GetValue(kAmountKey)->ToLong();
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
