/*
 * Converts the notification list between JSON text and typed items, keeping the nodes it was read
 * from. Parse fills each Model from its node and stores a clone in Raw; Add builds both from one
 * model. ToJson writes Raw, so a change made only to an item's Model is not saved.
 */
#include "game/ads-notifications/CacheNotificationCollectionModel.hpp"

#include <cmath>

#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"

using namespace Lanternfold::Attributes;

namespace {

// A value of another kind reads as empty text, just like a missing key; it is not converted.
std::string Text(const AttrDic& item, std::string_view key) {
  auto node = item.Get(key);
  return node && node->IsValue() && node->AsValue()->AttrValueType() == AttrValueType::STRING
             ? node->AsValue()->ToString()
             : std::string();
}

// The fire time, when the item holds one as a number that fits in whole seconds.
std::optional<int64_t> Seconds(const AttrDic& item) {
  auto node = item.Get(CacheNotificationCollectionModel::TimeMilliKey);
  if (!node || !node->IsValue()) return std::nullopt;
  const auto& value = *node->AsValue();
  switch (value.AttrValueType()) {
    case AttrValueType::INT:
    case AttrValueType::LONG:
      return value.ToLong();
    case AttrValueType::FLOAT:
    case AttrValueType::DOUBLE: {
      // NaN compares false with any bound, so it needs the finite test. The cast below drops the
      // fraction: 12.9 becomes 12.
      const double seconds = value.ToDouble();
      // 2^63 bounds what converts without overflow.
      if (!std::isfinite(seconds) || std::fabs(seconds) >= 9.2e18) return std::nullopt;
      return static_cast<int64_t>(seconds);
    }
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<CacheNotificationCollectionModel> CacheNotificationCollectionModel::Parse(
    std::string_view json) {
  AttrPtr<Attr> root;
  try {
    root = JsonAttrParser().ParseString(json);
  } catch (const std::exception&) {
    // A damaged text ends as no collection instead of an exception in the caller.
    return std::nullopt;
  }
  if (!root || !root->IsDic()) return std::nullopt;
  auto items = root->AsDic()->Get(ItemsKey);
  if (!items || !items->IsList()) return std::nullopt;
  CacheNotificationCollectionModel model;
  // Kept so that top-level keys other than the list survive the next write.
  model._root = root->AsDic();
  const auto list = items->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) {
    // A copy of its own, so the tree written back holds no node twice.
    const AttrPtr<Attr> read = list->Get(i);
    const AttrPtr<Attr> node = read ? read->Clone() : AttrPtr<Attr>();
    Item item;
    // Stored even for a null or non-dictionary entry, so each entry keeps its place in the list; a
    // null one is written as an empty value.
    item.Raw = node;
    if (node && node->IsDic()) {
      const AttrDic& dic = *node->AsDic();
      if (auto seconds = Seconds(dic)) {
        item.HasTime = true;
        item.Model.TimeMilli = *seconds;
      }
      item.Model.Message = Text(dic, MessageKey);
      item.Model.ChannelId = Text(dic, ChannelIdKey);
      item.Model.DeepLink = Text(dic, DeepLinkKey);
    }
    model.Items.push_back(std::move(item));
  }
  return model;
}

void CacheNotificationCollectionModel::Add(const CacheNotificationModel& model) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue(TimeMilliKey, model.TimeMilli);
  dic->SetValue(MessageKey, model.Message);
  dic->SetValue(ChannelIdKey, model.ChannelId);
  dic->SetValue(DeepLinkKey, model.DeepLink);
  Item item;
  item.Model = model;
  item.HasTime = true;
  item.Raw = dic;
  Items.push_back(std::move(item));
}

std::string CacheNotificationCollectionModel::ToJson() const {
  // Only a parsed collection has a root; one built from nothing but Add calls starts a new
  // dictionary here.
  auto root = _root ? _root : MakeAttr<AttrDic>();
  auto list = MakeAttr<AttrList>();
  for (const Item& item : Items) list->Add(item.Raw ? item.Raw->Clone() : MakeAttr<AttrEmpty>());
  // Replaces the list in the kept root although the method is const. Items stays the source, so
  // the next call builds its list afresh.
  root->Set(ItemsKey, list);
  return JsonAttrSerializer().SerializeString(root);
}
