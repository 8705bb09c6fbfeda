/*
 * Loads the daily goals' definitions and settings from the configuration. FromConfig chooses
 * between an empty model and a parsed one; the constructor then fills the goal list, gathers the
 * "global" rows into `_globals` and copies the known settings from there into the public fields.
 * Find answers from the index built along with the list.
 */
#include "game/progression/DailyGoalCollectionDataModel.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

DailyGoalCollectionDataModel::DailyGoalCollectionDataModel(const AttrDic& data, std::string_view appVersion) {
  ParseDailyGoalList(*data.Get(kDailyGoallist)->AsList(), appVersion);
  // Must come before the settings below, which Setting looks up in `_globals`.
  ParseGlobal(*data.Get(kDailyGoalGlobal)->AsList());
  UnlockLevel = Setting(kUnlockLevel)->ToInt();
  StartTime = Lanternfold::Utils::TimeSpan::Parse(Setting(kStartTime)->ToString());
  // From here on the settings are optional: an absent key leaves the field's default, so a table
  // without "enabled" keeps the feature off.
  if (_globals->ContainsKey(kEnabled)) Enabled = Setting(kEnabled)->ToBool();
  if (_globals->ContainsKey(kToastFadeTime)) ToastFadeTime = Setting(kToastFadeTime)->ToFloat();
  if (_globals->ContainsKey(kToastFadeTimeWhenComplete))
    ToastFadeTimeWhenComplete = Setting(kToastFadeTimeWhenComplete)->ToFloat();
  if (_globals->ContainsKey(kEnableDoubleReward))
    EnabledDoubleReward = Setting(kEnableDoubleReward)->ToBool();
  // Every day's window is counted from its midnight plus the start: a start outside the day would
  // reach past the dates a clock holds.
  if (StartTime < Lanternfold::Utils::TimeSpan() ||
      StartTime.Ticks() >= Lanternfold::Utils::TimeSpan::TicksPerDay) {
    // Comes after "enabled" is read, so that this overrides it. The upper bound is exclusive: a
    // start of exactly one day is refused, one tick less is accepted.
    Lanternfold::Base::Log::e("The daily goals' \"start_time\" is not a time of day: daily goals are off.");
    StartTime = {};
    Enabled = false;
  }
}

std::shared_ptr<DailyGoalCollectionDataModel> DailyGoalCollectionDataModel::FromConfig(
    const AttrDic& config, std::string_view appVersion) {
  AttrPtr<Attr> table;
  // A table that is null or not a dictionary counts as absent.
  if (!config.TryGet(kDailyGoalTable, table) || !table || !table->IsDic()) {
    // A warning: configurations made before the feature (and their checks) carry no table.
    Lanternfold::Base::Log::w("The configuration has no \"daily_goal\" table: daily goals are off.");
    return std::make_shared<DailyGoalCollectionDataModel>();
  }
  // A table that is present but lacks a required setting throws to the caller instead of turning
  // the feature off.
  return std::make_shared<DailyGoalCollectionDataModel>(*table->AsDic(), appVersion);
}

void DailyGoalCollectionDataModel::ParseDailyGoalList(const AttrList& data, std::string_view appVersion) {
  // Cleared together, because `_byId` holds positions in the list.
  _dailyGoalDataModels.clear();
  _byId.clear();
  _dailyGoalDataModels.reserve(static_cast<size_t>(data.Count()));
  for (const auto& element : data) {
    auto goal =
        std::make_shared<DailyGoalDataModel>(*(element ? element->AsDic() : MakeAttr<AttrDic>()), appVersion);
    // The size before the push is the new goal's position, and a failed insertion means the id is
    // taken. Ids 7, 3, 7 give positions 0 and 1, and the third is dropped.
    if (_byId.emplace(goal->Id, _dailyGoalDataModels.size()).second)
      _dailyGoalDataModels.push_back(std::move(goal));
  }
}

// Replaces the whole dictionary, so a reference from Globals() must not be kept across a call. The
// public setting fields are filled by the constructor, not here.
void DailyGoalCollectionDataModel::ParseGlobal(const AttrList& data) {
  _globals = MakeAttr<AttrDic>();
  for (const auto& element : data) {
    AttrPtr<AttrDic> row = element ? element->AsDic() : MakeAttr<AttrDic>();
    const std::string key = row->GetValue(AttrKeyGlobalKey)->ToString();
    if (_globals->ContainsKey(key)) continue;
    _globals->Set(key, row->Get(AttrKeyGlobalValue)->Clone());
  }
}

std::shared_ptr<DailyGoalDataModel> DailyGoalCollectionDataModel::Find(int32_t id) const {
  auto it = _byId.find(id);
  return it == _byId.end() ? nullptr : _dailyGoalDataModels[it->second];
}

void DailyGoalCollectionDataModel::LogNoQualifyingGoal() const {
  if (_noQualifyingGoalLogged) return;
  _noQualifyingGoalLogged = true;
  Lanternfold::Base::Log::e("No daily goal may be drawn: none is enabled for this version and level.");
}

AttrPtr<AttrValue> DailyGoalCollectionDataModel::Setting(std::string_view key) const {
  AttrPtr<Attr> node;
  // A key present with a null node fails like an absent one, even after a ContainsKey check.
  if (!_globals->TryGet(key, node) || !node)
    throw Engyn::KeyNotFoundError("The given key '" + std::string(key) +
                                  "' was not present in the dictionary.");
  return node->AsValue();
}
