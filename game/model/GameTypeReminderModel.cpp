/*
 * Brings either shape of the reminder settings into one dictionary and reads the fields from it.
 * The minimum levels sit in an array indexed by the numeric value of the game type, both when
 * filled and when read.
 */
#include "game/model/GameTypeReminderModel.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/GameTypeUtils.hpp"

using namespace Lanternfold::Attributes;

namespace {
// Null or scalar data gives an empty dictionary, not null, because the constructor below
// dereferences the result.
AttrPtr<AttrDic> Tab(const AttrPtr<Attr>& data) {
  auto tab = MakeAttr<AttrDic>();
  if (!data) return tab;
  if (data->IsDic()) return data->AsDic();
  if (!data->IsList()) return tab;
  for (const auto& row : *data->AsList()) {
    if (!row || !row->IsDic()) continue;
    AttrPtr<AttrDic> dic = row->AsDic();
    const std::string key = dic->GetValue("key")->ToString();
    if (!key.empty()) tab->Set(key, dic->Get("value"));
  }
  return tab;
}

// A negative value turns into a huge index, so the single `<` test against the array size rejects
// it as well.
size_t IndexOf(GameType gameType) {
  return static_cast<size_t>(gameType);
}
}  // namespace

// The temporary dictionary lives until the delegated constructor has finished, so the reference
// passed on stays valid throughout.
GameTypeReminderModel::GameTypeReminderModel(const AttrPtr<Attr>& data) : GameTypeReminderModel(*Tab(data)) {}

GameTypeReminderModel::GameTypeReminderModel(const AttrDic& tab)
    : _enabled(tab.GetValue(kEnabledKey)->ToBool()),
      _cooldown(tab.GetValue(kCooldownKey)->ToLong()),
      _timeBetween(tab.GetValue(kTimeBetweenKey)->ToLong()) {
  // DAILY_PUZZLE has value 1, so "game_type_reminder_min_level_daily_puzzle" fills slot 1. The
  // array has four slots: an enumerator of value 4 would be skipped here and read as 0 by MinLevel
  // until the array grows.
  for (const auto& entry : Lanternfold::Utils::EnumUtils<GameType>::Entries())
    if (IndexOf(entry.Value) < _minLevels.size())
      _minLevels[IndexOf(entry.Value)] =
          tab.GetValue(std::string(kMinLevelKeyPrefix) + GameTypeUtils::ToKey(entry.Value))->ToInt();
}

int32_t GameTypeReminderModel::MinLevel(GameType gameType) const {
  return IndexOf(gameType) < _minLevels.size() ? _minLevels[IndexOf(gameType)] : 0;
}
