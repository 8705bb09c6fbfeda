/*
 * Reads the skin rows into a list, settles a default skin, and asks for downloads as skins become
 * due. Construction runs in a fixed order: the skins and the default are complete before the
 * windows are made, and the current skin is asked for last. Later requests come from the windows,
 * which refer back to the skins by index. Every request goes through one function, to the given
 * callback or else to the skin manager.
 */
#include "game/events/EventsSkinsModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventSkinManager.hpp"
#include "game/store/EndTimeRule.hpp"
#include "game/store/EndTimeRuleParser.hpp"
#include "game/store/StartTimeRule.hpp"
#include "game/store/StartTimeRuleParser.hpp"
#include "game/store/StatelessTimeComponent.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::optional<int64_t> Bound(const AttrDic& rules, const char* key) {
  AttrPtr<Attr> rule = rules.Get(key);
  // A rule of another kind (no "timestamp") counts as absent.
  if (!rule || !rule->IsDic() || !rule->AsDic()->ContainsKey("timestamp")) return std::nullopt;
  const AttrPtr<AttrDic> parameters = rule->AsDic();
  // Compares the text of the key, not the pointer; any key other than the start one is read as an
  // end rule.
  if (std::string_view(key) == StartTimeRuleParser::kKey)
    return StartTimeRuleParser().ParseRule(*parameters)->GetValidTimestamp();
  return EndTimeRuleParser().ParseRule(*parameters)->GetValidTimestamp();
}

std::string Name(const AttrDic& row, const char* key) {
  AttrPtr<Attr> value = row.Get(key);
  // A dictionary or a list in place of a name counts as no name.
  return value && !value->IsDic() && !value->IsList() ? value->ToString() : std::string();
}

SpineAssetData Skeleton(const AttrDic& row, const char* key) {
  AttrPtr<Attr> node = row.Get(key);
  return node && node->IsDic() ? SpineAssetData(*node->AsDic()) : SpineAssetData();
}

EventSkinData ReadSkin(const AttrDic& row) {
  EventSkinData skin;
  skin.Id = row.GetValue("id")->ToString();
  if (AttrPtr<Attr> rules = row.Get("rules"); rules && rules->IsDic()) {
    const AttrPtr<AttrDic> rulesDic = rules->AsDic();
    skin.StartTimestamp = Bound(*rulesDic, "start_time");
    skin.EndTimestamp = Bound(*rulesDic, "end_time");
  }
  skin.SquirrelAssetData = Skeleton(row, "squirrel");
  skin.PiggyAssetData = Skeleton(row, "piggy");
  skin.SplashScreen = Name(row, "splash_screen");
  skin.Logo = Name(row, "logo");
  return skin;
}

}  // namespace

bool EventSkinData::IsActive(int64_t now) const {
  // Without this check a skin with no bounds would pass both halves of the test below and be
  // active at all times.
  if (!StartTimestamp && !EndTimestamp) return false;
  // With bounds 100 and 200 the skin is active at 100 and at 199 but not at 200; with only the end
  // 200 it is active at any time before that.
  return (!StartTimestamp || *StartTimestamp <= now) && (!EndTimestamp || now < *EndTimestamp);
}

bool EventSkinData::IsActive() const {
  return IsActive(Lanternfold::Utils::TimeUtils::Timestamp());
}

EventsSkinsModel::EventsSkinsModel(const AttrPtr<AttrList>& list, DownloadRequest request,
                                   std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> scheduler)
    : ConfigRowsModel(list), _request(std::move(request)) {
  _default.Id = kDefaultSkinId;
  if (list) {
    AttrPtr<AttrList> skins = list;
    // When the first item is itself a list, only that inner list is read and the items after it
    // are ignored.
    if (list->Count() > 0 && list->Get(0) && list->Get(0)->IsList()) skins = list->Get(0)->AsList();
    for (const auto& item : *skins)
      if (item && item->IsDic()) _skins.push_back(ReadSkin(*item->AsDic()));
  }
  bool hasDefault = false;
  for (const EventSkinData& skin : _skins)
    if (skin.Id == kDefaultSkinId) {
      // A copy, so the squirrel filled in below changes the default skin but not its row in the
      // list. The first row with this id wins.
      _default = skin;
      hasDefault = true;
      break;
    }
  // The title still needs a look: the shipped one, with no bundle of its own.
  if (!hasDefault)
    Lanternfold::Base::Log::w("[EventsSkinsModel] No \"default\" skin; the shipped look is kept");
  // Also covers a configured default row that names neither textures nor a skeleton; having either
  // one keeps the row's own squirrel.
  if (_default.SquirrelAssetData.Textures.empty() && _default.SquirrelAssetData.Json.empty())
    _default.SquirrelAssetData = BuiltInSquirrel();
  WatchWindows(scheduler);
  // Asked for directly, because the windows were primed without requests. When no other skin is
  // open, this asks for the default one.
  RequestDownload(CurrentSkinData());
}

EventsSkinsModel::~EventsSkinsModel() = default;

void EventsSkinsModel::WatchWindows(const std::shared_ptr<Lanternfold::Utils::IUpdateScheduler>& scheduler) {
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  for (size_t i = 0; i < _skins.size(); ++i) {
    const EventSkinData& skin = _skins[i];
    if (!skin.StartTimestamp && !skin.EndTimestamp) continue;
    // An open side of the window is an endless bound.
    auto window = std::make_unique<StatelessTimeComponent>(
        std::make_shared<StartTimeRule>(skin.StartTimestamp.value_or(INT64_MIN)),
        std::make_shared<EndTimeRule>(skin.EndTimestamp.value_or(INT64_MAX)),
        [this, guard = _life.Guard(), i] {
          // The index stays right because the list of skins is filled before the windows are made
          // and is not changed afterwards. The guard is tested first, before any member is
          // touched.
          if (guard && !_priming) RequestDownload(_skins[i]);
        },
        Engyn::Action<>{}, scheduler);
    // The window's state as it is now, asking nothing: a skin already open is asked for once, as
    // the current skin, not again at the first tick.
    _priming = true;
    window->CheckActive(now);
    _priming = false;
    _windows.push_back(std::move(window));
  }
}

void EventsSkinsModel::RequestDownload(const EventSkinData& skin) const {
  if (_request) {
    _request(skin);
    return;
  }
  // Looked up: the configuration parse that makes this model runs outside the container.
  if (auto manager = Lanternfold::Dependency::Services::Find<EventSkinManager>())
    manager->DownloadAndStoreDataInDevice(skin);
}

void EventsSkinsModel::Stop() {
  // Only the windows go; the skins stay, so the current and default skins can still be read.
  _windows.clear();
}

SpineAssetData EventsSkinsModel::BuiltInSquirrel() {
  return SpineAssetData("Board/Squirrel/Squirrel_SkeletonData", "Board/Squirrel/Squirrel_Atlas",
                        {"Board/Squirrel/Squirrel_Atlas"});
}

const EventSkinData& EventsSkinsModel::CurrentSkinData() const {
  return CurrentSkinData(Lanternfold::Utils::TimeUtils::Timestamp());
}

const EventSkinData& EventsSkinsModel::CurrentSkinData(int64_t now) const {
  // When windows overlap, the earlier row wins. The default row is passed over even while its own
  // window is open, so it cannot hide a later skin. The result refers into this model and must not
  // outlive it.
  for (const EventSkinData& skin : _skins)
    if (skin.Id != kDefaultSkinId && skin.IsActive(now)) return skin;
  return _default;
}
