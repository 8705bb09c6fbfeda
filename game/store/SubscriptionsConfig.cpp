/*
 * Reads the subscription settings out of a dictionary into typed fields and answers whether a user
 * id is on the configured list.
 */
#include "game/store/SubscriptionsConfig.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;

void SubscriptionsConfig::SetGlobals(AttrPtr<AttrDic> globals) {
  // Null settings become an empty dictionary, so _globals is never null and the reads below need
  // no check.
  _globals = globals ? std::move(globals) : MakeAttr<AttrDic>();
  const AttrDic& g = *_globals;
  MinLevel = g.GetValue("minimum_level")->ToInt();
  MinVersion = g.GetValue("minimum_version")->ToString();
  VanityDiscount = g.GetValue("vanity_discount")->ToDouble();
  NoAds = g.GetValue("no_ads")->ToBool();
  ExtraDailySpinTicket = g.GetValue("extra_daily_spin_ticket")->ToInt();
  StoreIcon = g.GetValue("store_icon")->ToString();
  DailyRewards = ResourcePoolParser().Parse(g.Get("daily_reward"));
  TimeBetweenPurchaseReminder = g.GetValue("time_between_purchase_reminder")->ToLong();
  _enableById = g.GetValue("enable_by_id")->ToBool();
  // Cleared first, or ids from the previous settings would stay enabled after a new parse. A
  // missing "enabled_ids" thus leaves the set empty.
  _enabledIds.clear();
  AttrPtr<Attr> ids;
  if (g.TryGet("enabled_ids", ids) && ids && ids->IsList())
    for (const auto& id : *ids->AsList())
      if (id && id->IsValue()) _enabledIds.insert(id->AsValue()->ToString());
}

bool SubscriptionsConfig::IsUserIdEnabled(uint64_t userId) const {
  // Compares decimal text: user 42 matches the entry "42" but not "042". The "enable_by_id" switch
  // is not consulted here; callers read it through EnableById.
  return _enabledIds.count(std::to_string(userId)) > 0;
}
