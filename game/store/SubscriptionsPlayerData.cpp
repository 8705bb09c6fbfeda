/*
 * Carries the subscription state between the player document and two fields. Both directions use
 * the same two keys, so a section made by Write can be read back by Read.
 */
#include "game/store/SubscriptionsPlayerData.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/PlayerSaveOrder.hpp"

using namespace Lanternfold::Attributes;

namespace {
constexpr const char* kPending = "pending_daily_reward";
constexpr const char* kReminder = "purchase_reminder_timestamp";
}  // namespace

int32_t SubscriptionsPlayerData::SaveOrder() const {
  return PlayerSaveOrder::Of(SectionKey);
}

void SubscriptionsPlayerData::Read(const AttrDic& document) {
  // Reset before the lookup, so reading a document without the section into an object already in
  // use leaves no value from the earlier one.
  PendingDailyReward = false;
  PurchaseReminderTimestamp = 0;
  AttrPtr<Attr> node;
  if (!document.TryGet(SectionKey, node) || !node || !node->IsDic()) return;
  const auto section = node->AsDic();
  PendingDailyReward = section->GetValue(kPending)->ToBool();
  PurchaseReminderTimestamp = section->GetValue(kReminder)->ToLong();
}

void SubscriptionsPlayerData::Write(AttrDic& document) const {
  auto section = MakeAttr<AttrDic>();
  section->SetValue(kPending, PendingDailyReward);
  section->SetValue(kReminder, PurchaseReminderTimestamp);
  document.Set(SectionKey, section);
}
