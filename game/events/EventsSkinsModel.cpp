#include "game/events/EventsSkinsModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::optional<int64_t> Bound(const AttrDic& rules, const char* key) {
  AttrPtr<Attr> rule = rules.Get(key);
  // A rule of another kind (no "timestamp") counts as absent.
  if (!rule || !rule->IsDic() || !rule->AsDic()->ContainsKey("timestamp")) return std::nullopt;
  return rule->AsDic()->GetValue("timestamp")->ToLong();
}

EventSkinData ReadSkin(const AttrDic& row) {
  EventSkinData skin;
  skin.Id = row.GetValue("id")->ToString();
  if (AttrPtr<Attr> rules = row.Get("rules"); rules && rules->IsDic()) {
    skin.StartTimestamp = Bound(*rules->AsDic(), "start_time");
    skin.EndTimestamp = Bound(*rules->AsDic(), "end_time");
  }
  if (AttrPtr<Attr> squirrel = row.Get("squirrel"); squirrel && squirrel->IsDic())
    skin.SquirrelAssetData = SpineAssetData(*squirrel->AsDic());
  if (AttrPtr<Attr> splash = row.Get("splash_screen"); splash && !splash->IsDic() && !splash->IsList())
    skin.SplashScreen = splash->ToString();
  return skin;
}

}  // namespace

bool EventSkinData::IsActive(int64_t now) const {
  if (!StartTimestamp && !EndTimestamp) return false;
  return (!StartTimestamp || *StartTimestamp <= now) && (!EndTimestamp || now < *EndTimestamp);
}

EventsSkinsModel::EventsSkinsModel(const AttrPtr<AttrList>& list) : ConfigRowsModel(list) {
  _default.Id = kDefaultSkinId;
  if (list) {
    AttrPtr<AttrList> skins = list;
    if (list->Count() > 0 && list->Get(0) && list->Get(0)->IsList()) skins = list->Get(0)->AsList();
    for (const auto& item : *skins)
      if (item && item->IsDic()) _skins.push_back(ReadSkin(*item->AsDic()));
  }
  for (const EventSkinData& skin : _skins)
    if (skin.Id == kDefaultSkinId) {
      _default = skin;
      break;
    }
  if (_default.SquirrelAssetData.Textures.empty() && _default.SquirrelAssetData.Json.empty())
    _default.SquirrelAssetData = BuiltInSquirrel();
}

SpineAssetData EventsSkinsModel::BuiltInSquirrel() {
  return SpineAssetData("Board/Squirrel/Squirrel_SkeletonData", "Board/Squirrel/Squirrel_Atlas",
                        {"Board/Squirrel/Squirrel_Atlas"});
}

const EventSkinData& EventsSkinsModel::CurrentSkinData() const {
  return CurrentSkinData(Lanternfold::Utils::TimeUtils::Timestamp());
}

const EventSkinData& EventsSkinsModel::CurrentSkinData(int64_t now) const {
  for (const EventSkinData& skin : _skins)
    if (skin.Id != kDefaultSkinId && skin.IsActive(now)) return skin;
  return _default;
}
