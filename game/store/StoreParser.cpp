/*
 * Turns the store section of the configuration into tables keyed by id and loads them into one
 * shared StoreModel. Each section parser pulls its own list out of the same section through Rows,
 * builds one object per row and adds it under the row's id. StoreParser::Parse drives them and
 * calls Init on the model twice: first with the rewards alone, then with everything. The order
 * matters because the display parsers hold that same model and pass it to ParseBasicData while
 * they run.
 */
#include "game/store/StoreParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/model/ResourcesRewardParser.hpp"
#include "game/store/ActionListParser.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/OfferParser.hpp"
#include "game/store/RuleListParser.hpp"
#include "game/store/StoreItemDisplayData.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "game/store/TimedOfferPopupDisplayData.hpp"

using namespace Lanternfold::Attributes;

namespace {
// The rows of one list of the section; a missing list reads empty.
std::vector<AttrPtr<Attr>> Rows(const AttrPtr<Attr>& data, std::string_view key) {
  // Stays empty on each early return, so callers can loop over the result without checking whether
  // the section, its kind or the list was right.
  std::vector<AttrPtr<Attr>> rows;
  if (!data || !data->IsDic()) return rows;
  AttrPtr<Attr> list;
  if (!data->AsDic()->TryGet(key, list) || !list) return rows;
  // Held by name: a list converted from another kind lives only as long as its handle.
  const auto items = list->AsList();
  // The handles are copied out, so the returned rows do not depend on the list that held them.
  // List order is kept, and the tables' order follows from it.
  for (const auto& row : *items) rows.push_back(row);
  return rows;
}
// A dictionary row holding a non-empty text under the key.
bool IsRowWithKey(const AttrPtr<Attr>& row, std::string_view key) {
  // The checks run from the outside in: the row must be a dictionary before the key is looked up,
  // and the found node must be a plain value before its text is read. A nested list or dictionary
  // under the key therefore counts as no id.
  if (!row || !row->IsDic()) return false;
  AttrPtr<Attr> id;
  return row->AsDic()->TryGet(key, id) && id && id->IsValue() && !id->AsValue()->ToString().empty();
}

// The asset under the key, only for a non-empty dictionary.
template <class Asset>
std::shared_ptr<Asset> AssetIfExists(const AttrDic& row, std::string_view key) {
  // A missing key, a null node, a node of another kind and an empty dictionary all give null, so
  // null is the one sign of "no asset" that users of the result have to handle.
  AttrPtr<Attr> node;
  if (!row.TryGet(key, node) || !node || !node->IsDic()) return nullptr;
  const auto dic = node->AsDic();
  if (dic->Count() == 0) return nullptr;
  return std::make_shared<Asset>(*dic);
}
}  // namespace

// Gives each row of the list an entry, even without a reward parser; the reward is then null. The
// id stays known to the table, and a lookup has to tell a null reward from a missing id.
StoreModel::Rewards PurchaseRewardsParser::Parse(const AttrPtr<Attr>& data) {
  StoreModel::Rewards rewards;
  for (const auto& row : Rows(data, "items"))
    rewards.Add(row->AsDic()->GetValue("store_id")->ToString(),
                _rewardParser ? _rewardParser->Parse(row) : nullptr);
  return rewards;
}

// ParseBasicData both fills the shared part of the item and returns the id used as the table key,
// so it has to run before the item is moved into the table.
StoreModel::StoreItems StoreItemDisplayDataParser::Parse(const AttrPtr<Attr>& data) {
  StoreModel::StoreItems items;
  for (const auto& row : Rows(data, "store_items_display_data")) {
    const auto dic = row->AsDic();
    // The last two flags are false for every catalogue row. SubscriptionsManager passes true for
    // the third, and the free period for the fourth, when it builds the subscription's display.
    auto item = std::make_shared<StoreItemDisplayData>(dic->GetValue("hot_deal")->ToBool(),
                                                       dic->GetValue("best_value")->ToBool(), false, false);
    const std::string id = BasicStoreDisplayData::ParseBasicData(*item, row, *_model);
    items.Add(id, std::move(item));
  }
  return items;
}

// Works as the store item parser does, but the offer's own fields go in through the constructor
// and the shared ones through ParseBasicData. The key is the id ParseBasicData returns, not the
// "offer_id" stored in the item.
StoreModel::OfferItems OfferItemDisplayDataParser::Parse(const AttrPtr<Attr>& data) {
  StoreModel::OfferItems items;
  for (const auto& row : Rows(data, "offer_items_display_data")) {
    const auto dic = row->AsDic();
    auto item = std::make_shared<OfferItemDisplayData>(
        dic->GetValue("offer_id")->ToString(), dic->GetValue("one_time")->ToBool(),
        dic->GetValue("pack")->ToBool(), dic->GetValue("discount_percentage")->ToInt());
    const std::string id = BasicStoreDisplayData::ParseBasicData(*item, row, *_model);
    items.Add(id, std::move(item));
  }
  return items;
}

// Here the item is made empty and its own fields are assigned one by one before ParseBasicData
// adds the shared ones and returns the key.
StoreModel::TimedOfferItems TimedOfferItemDisplayDataParser::Parse(const AttrPtr<Attr>& data) {
  StoreModel::TimedOfferItems items;
  for (const auto& row : Rows(data, "timed_offers_display_data")) {
    // A row without a usable id is logged and passed over, so the remaining rows are still read. A
    // repeated id is not handled this way: Add throws for it.
    if (!IsRowWithKey(row, "store_id")) {
      Lanternfold::Base::Log::e("A timed offer display row without a store id was skipped");
      continue;
    }
    const auto dic = row->AsDic();
    auto item = std::make_shared<TimedOfferItemDisplayData>();
    item->MapImageName = dic->GetValue("map_image")->ToString();
    item->DiscountPercentage = dic->GetValue("discount_percentage")->ToInt();
    item->PopupVisualsId = dic->GetValue("popup_visuals")->ToString();
    const std::string id = BasicStoreDisplayData::ParseBasicData(*item, row, *_model);
    items.Add(id, std::move(item));
  }
  return items;
}

// Reads only its own list and never calls ParseBasicData, so unlike the other display parsers it
// does not need the rewards to be in the model first.
StoreModel::TimedOfferPopups TimedOfferPopupDisplayDataParser::Parse(const AttrPtr<Attr>& data) {
  StoreModel::TimedOfferPopups popups;
  for (const auto& row : Rows(data, "timed_offers_popup_display_data")) {
    if (!IsRowWithKey(row, "id")) {
      Lanternfold::Base::Log::e("A timed offer popup visuals row without an id was skipped");
      continue;
    }
    const auto dic = row->AsDic();
    auto visuals = std::make_shared<TimedOfferPopupDisplayData>();
    visuals->Id = dic->GetValue("id")->ToString();
    visuals->Background = dic->GetValue("background")->ToString();
    visuals->ShowLight = dic->GetValue("show_light")->ToBool();
    visuals->Sparks = dic->GetValue("show_sparks")->ToBool();
    // These assets are optional: null means the row configures none.
    visuals->Image = AssetIfExists<UiAsset>(*dic, "image");
    visuals->Title = AssetIfExists<TextUiAsset>(*dic, "title");
    visuals->Subtitle = AssetIfExists<TextUiAsset>(*dic, "subtitle");
    // Slot i is read from key i, so a decoration that is not configured leaves null in its own
    // slot and the later ones do not move up.
    for (size_t i = 0; i < TimedOfferPopupDisplayData::kDecorationCount; ++i)
      visuals->DecorationList[i] =
          AssetIfExists<DownloadableUiAsset>(*dic, TimedOfferPopupDisplayData::kDecorationKeys[i]);
    // Copied before the move: the order in which arguments are evaluated is not fixed, so reading
    // visuals->Id in the same call as std::move(visuals) could go through an emptied pointer.
    const std::string id = visuals->Id;
    popups.Add(id, std::move(visuals));
  }
  return popups;
}

// Takes ready-made section parsers. Any of them may be null, in which case Parse uses an empty
// result for that part.
StoreParser::StoreParser(std::shared_ptr<StoreModel> model, StoreSectionParser<StoreModel::Rewards> rewards,
                         StoreSectionParser<StoreModel::StoreItems> storeItems,
                         StoreSectionParser<StoreModel::OfferItems> offerItems,
                         StoreSectionParser<StoreModel::TimedOfferItems> timedOfferItems,
                         StoreSectionParser<StoreModel::TimedOfferPopups> timedOfferPopups,
                         StoreSectionParser<std::shared_ptr<OffersModel>> offers)
    : _model(std::move(model)),
      _rewards(std::move(rewards)),
      _storeItems(std::move(storeItems)),
      _offerItems(std::move(offerItems)),
      _timedOfferItems(std::move(timedOfferItems)),
      _timedOfferPopups(std::move(timedOfferPopups)),
      _offers(std::move(offers)) {}

// The model is copied into each argument, not moved, because several parsers must share the one
// instance that Parse fills. A different model in a display parser would lack the rewards loaded
// by the first Init.
StoreParser::StoreParser(std::shared_ptr<StoreModel> model, const std::shared_ptr<PlayerModel>& player)
    : StoreParser(
          model, std::make_shared<PurchaseRewardsParser>(std::make_shared<ResourcesRewardParser>()),
          std::make_shared<StoreItemDisplayDataParser>(model),
          std::make_shared<OfferItemDisplayDataParser>(model),
          std::make_shared<TimedOfferItemDisplayDataParser>(model),
          std::make_shared<TimedOfferPopupDisplayDataParser>(model),
          std::make_shared<OffersModelParser>(std::make_shared<OfferParser>(
              std::make_shared<RuleListParser>(player), std::make_shared<ActionListParser>(player)))) {}

std::shared_ptr<StoreModel> StoreParser::Parse(const AttrPtr<Attr>& data) {
  // Without a model there is nothing to fill, so the result is null and the section is not read.
  if (!_model) return _model;
  StoreModel::Rewards rewards = _rewards ? _rewards->Parse(data) : StoreModel::Rewards{};
  // First pass: only the rewards are given, with empty tables and null offers, so that the display
  // parsers below find the rewards in the model.
  _model->Init(std::move(rewards), {}, {}, {}, {}, {}, {}, nullptr);
  StoreModel::Order order;
  StoreModel::SubscriptionTable subscriptions;
  // The list is walked a second time, as the rewards parser returns only rewards. Each row gives a
  // display order; only rows flagged "subscription" also give a SubscriptionConfig.
  for (const auto& row : Rows(data, "items")) {
    const auto dic = row->AsDic();
    const std::string id = dic->GetValue("store_id")->ToString();
    order.Add(id, dic->GetValue("display_order")->ToInt());
    if (dic->GetValue("subscription")->ToBool())
      subscriptions.Add(id, SubscriptionConfig{id, dic->GetValue("enabled")->ToBool(),
                                               dic->GetValue("free_period")->ToBool()});
  }
  // From here on the parsers may read the model, so none of these calls can move above the first
  // Init.
  auto storeItems = _storeItems ? _storeItems->Parse(data) : StoreModel::StoreItems{};
  auto offerItems = _offerItems ? _offerItems->Parse(data) : StoreModel::OfferItems{};
  auto timedPopups = _timedOfferPopups ? _timedOfferPopups->Parse(data) : StoreModel::TimedOfferPopups{};
  auto timedItems = _timedOfferItems ? _timedOfferItems->Parse(data) : StoreModel::TimedOfferItems{};
  // Without an offers parser the model gets an empty OffersModel, not the null of the first pass.
  auto offers = _offers ? _offers->Parse(data) : std::make_shared<OffersModel>();
  // The local rewards were moved away in the first pass and Init takes the full set again, so they
  // are copied back from the model. Passing nothing here would hand the second Init an empty
  // rewards table.
  StoreModel::Rewards kept = _model->PurchaseRewards;
  _model->Init(std::move(kept), std::move(storeItems), std::move(offerItems), std::move(timedItems),
               std::move(timedPopups), std::move(order), std::move(subscriptions), std::move(offers));
  return _model;
}
