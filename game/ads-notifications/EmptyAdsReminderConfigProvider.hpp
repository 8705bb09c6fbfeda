#pragma once
#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The reminder's settings while no ads are installed: nothing is kept, there is no pack.
class EmptyAdsReminderConfigProvider : public Engyn::Object, public IAdsReminderConfigProvider {
 public:
  void Parse(const Lanternfold::Attributes::AttrDic&) override {}
  std::string ShopOfferId() const override { return {}; }
};
