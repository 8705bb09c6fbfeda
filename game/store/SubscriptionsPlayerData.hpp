#pragma once
#include <cstdint>

#include "game/model/IPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

// The subscription perks' player section "subscriptions": a daily reward waiting to be claimed and
// the server time after which the next purchase reminder may show. Written at every save.
class SubscriptionsPlayerData : public Engyn::Object, public IPlayerSection {
 public:
  static constexpr const char* SectionKey = "subscriptions";

  std::string_view Key() const override { return SectionKey; }
  int32_t SaveOrder() const override;
  // Without the section (or with one that does not read): false and 0.
  void Read(const Lanternfold::Attributes::AttrDic& document) override;
  void Write(Lanternfold::Attributes::AttrDic& document) const override;

  bool PendingDailyReward = false;
  int64_t PurchaseReminderTimestamp = 0;
};
