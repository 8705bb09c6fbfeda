/*
 * Reads the store's attribute tree into an OffersModel. OffersModelParser takes the globals and
 * the offer rows from one dictionary and hands each row to an offer parser. OfferParser fills an
 * Offer from the row's fields and passes the nested rules and actions to parsers of their own. A
 * missing or wrongly typed section gives defaults or an empty list instead of stopping the read.
 */
#include "game/store/OfferParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

namespace {

// A list reads as a dictionary keyed by index and back; an object gives its values in order.
AttrPtr<Attr> ValuesOf(const AttrDic& row, std::string_view key) {
  // Stays empty for an absent key, a null node or a plain value, so callers get a list and never
  // null.
  auto values = MakeAttr<AttrList>();
  AttrPtr<Attr> node;
  if (!row.TryGet(key, node) || !node) return values;
  if (node->IsList()) {
    const auto list = node->AsList();
    for (const auto& item : *list) values->Add(item);
  } else if (node->IsDic()) {
    const auto dic = node->AsDic();
    // Keys are dropped: {"a": x, "b": y} gives the two values alone.
    for (const auto& [name, item] : *dic) values->Add(item);
  }
  return values;
}

}  // namespace

std::shared_ptr<const Offer> OfferParser::Parse(const AttrPtr<Attr>& data) {
  const auto row = data && data->IsDic() ? data->AsDic() : MakeAttr<AttrDic>();
  // Null only without a parser; an absent key still reaches the parser, as an empty list.
  auto rules = _rulesParser ? _rulesParser->Parse(ValuesOf(*row, "rules")) : nullptr;
  auto actions = _actionsParser ? _actionsParser->Parse(ValuesOf(*row, "at_end_actions")) : nullptr;
  return std::make_shared<const Offer>(
      row->GetValue("store_id")->ToString(), row->GetValue("group")->ToInt(),
      row->GetValue("purchase_limit")->ToInt(), row->GetValue("duration")->ToLong(),
      row->GetValue("cooldown")->ToLong(), std::move(rules), std::move(actions));
}

std::shared_ptr<OffersModel> OffersModelParser::Parse(const AttrPtr<Attr>& data) {
  const auto table = data && data->IsDic() ? data->AsDic() : MakeAttr<AttrDic>();
  return std::make_shared<OffersModel>(ParseGlobals(*table), ParseOffers(*table));
}

OffersModel::OfferGlobals OffersModelParser::ParseGlobals(const AttrDic& data) {
  OffersModel::OfferGlobals globals;
  AttrPtr<Attr> node;
  if (!data.TryGet("offers_globals", node) || !node || !node->IsList()) return globals;
  const auto rows = node->AsList();
  // Rows are key and value pairs: {"key": "max_offers", "value": 3} sets MaxOffers to 3. A later
  // row overwrites a number, while groups from several rows add up.
  for (const auto& item : *rows) {
    if (!item || !item->IsDic()) continue;
    const auto row = item->AsDic();
    const std::string key = row->GetValue("key")->ToString();
    if (key == "max_offers") {
      globals.MaxOffers = row->GetValue("value")->ToInt();
    } else if (key == "purchase_cooldown") {
      globals.PurchaseCooldown = row->GetValue("value")->ToLong();
    } else if (key == "enabled_groups") {
      AttrPtr<Attr> groups;
      if (!row->TryGet("value", groups) || !groups || !groups->IsList()) continue;
      const auto list = groups->AsList();
      for (const auto& group : *list)
        if (group && group->IsValue()) globals.EnabledGroups.insert(group->AsValue()->ToInt());
    }
  }
  return globals;
}

std::vector<std::shared_ptr<const Offer>> OffersModelParser::ParseOffers(const AttrDic& data) {
  std::vector<std::shared_ptr<const Offer>> offers;
  AttrPtr<Attr> node;
  if (!_offerParser || !data.TryGet("offers_config", node) || !node || !node->IsList()) return offers;
  const auto rows = node->AsList();
  offers.reserve(static_cast<size_t>(rows->Count()));
  // Order matters, as the model keeps the first of two offers with the same product id.
  for (const auto& row : *rows) offers.push_back(_offerParser->Parse(row));
  return offers;
}
