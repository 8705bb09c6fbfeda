/*
 * Converts a product's history to and from an attribute dictionary, using the same five keys in
 * both directions so that a written history reads back field for field.
 */
#include "game/store/ProductHistoryParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

namespace {
// These names are the stored format: after a rename, data written under the old name would read as
// 0.
constexpr std::string_view kPurchaseAmount = "purchase_amount";
constexpr std::string_view kShown = "shown";
constexpr std::string_view kLastPurchase = "last_purchase_ts";
constexpr std::string_view kLastOffer = "last_offer_ts";
constexpr std::string_view kLastOfferTrigger = "last_offer_trigger_ts";
}  // namespace

ProductHistory ProductHistoryParser::Deserialize(const AttrPtr<Attr>& data) const {
  ProductHistory history;
  // Missing data or a node of another kind gives a history of zeros, the same as a product never
  // bought or offered.
  if (!data || !data->IsDic()) return history;
  const auto dic = data->AsDic();
  history.PurchaseAmount = dic->GetValue(kPurchaseAmount)->ToInt();
  history.Shown = dic->GetValue(kShown)->ToInt();
  // Read as 64-bit, since seconds since 1970 outgrow a signed 32-bit number in 2038.
  history.LastPurchaseTs = dic->GetValue(kLastPurchase)->ToLong();
  history.LastTimeOfferStartTs = dic->GetValue(kLastOffer)->ToLong();
  history.LastTimeOfferTriggerTs = dic->GetValue(kLastOfferTrigger)->ToLong();
  return history;
}

AttrPtr<Attr> ProductHistoryParser::Serialize(const ProductHistory& history) const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(kPurchaseAmount, history.PurchaseAmount);
  dic->SetValue(kShown, history.Shown);
  dic->SetValue(kLastPurchase, history.LastPurchaseTs);
  dic->SetValue(kLastOffer, history.LastTimeOfferStartTs);
  dic->SetValue(kLastOfferTrigger, history.LastTimeOfferTriggerTs);
  return dic;
}
