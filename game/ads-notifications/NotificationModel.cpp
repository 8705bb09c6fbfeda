/*
 * Turns the attribute tree of the notifications tab into plain fields and one data record per
 * notification kind, all in the constructor. The rows are first collected by key; then the general
 * row fills the title, the day counts and the hours, and the row of each kind in kTypes goes to
 * GameNotificationParser. The local readers replace an unusable value with 0 or an empty text, so
 * one bad entry does not stop the rest.
 */
#include "game/ads-notifications/NotificationModel.hpp"

#include <algorithm>
#include <unordered_map>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/ads-notifications/GameNotificationParser.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

constexpr const char* Tag = "Notifications";
constexpr int32_t kMaxDays = 36500;
// The constructor walks this list to fill _notifications, so a kind left out here gets default
// data from GetNotificationData. A new kind also needs its case in RowKey.
constexpr GameNotificationType kTypes[] = {
    GameNotificationType::LEVEL_HINT,          GameNotificationType::DAILY_REWARD,
    GameNotificationType::FINISH_DAILY_PUZZLE, GameNotificationType::NO_ADS_EXPIRE,
    GameNotificationType::ANIMAL_INCOMPLETE,   GameNotificationType::ANIMAL_NEARLY_DONE,
    GameNotificationType::REGION_NEARLY_DONE,  GameNotificationType::NEW_DAILY_GOAL,
};

bool IsNumber(AttrValueType type) {
  return type == AttrValueType::INT || type == AttrValueType::LONG || type == AttrValueType::FLOAT ||
         type == AttrValueType::DOUBLE;
}

// Whole numbers only; a fraction is cut, a value beyond 32 bits is clamped.
int32_t ReadInt(const AttrDic& dic, std::string_view key) {
  const AttrPtr<Attr> node = dic.Get(key);
  // A missing entry gives 0 silently; one that is present but not a plain value gives 0 with a
  // warning.
  if (!node || !node->IsValue()) {
    if (node) Log::w(Tag, [&] { return "\"" + std::string(key) + "\" is not a number: 0"; });
    return 0;
  }
  const AttrPtr<AttrValue> value = node->AsValue();
  if (value->AttrValueType() == AttrValueType::EMPTY) return 0;
  if (!IsNumber(value->AttrValueType())) {
    Log::w(Tag, [&] { return "\"" + std::string(key) + "\" is not a number: 0"; });
    return 0;
  }
  const double number = value->ToDouble();
  // Only NaN differs from itself. std::clamp would let it through, and casting it to an integer is
  // undefined.
  if (!(number == number)) return 0;
  // The clamp has to come before the cast, since converting a double outside the int32_t range is
  // undefined: 3e9 becomes 2147483647, and 2.9 becomes 2.
  return static_cast<int32_t>(std::clamp(number, -2147483648.0, 2147483647.0));
}

int32_t ReadHour(const AttrDic& dic, std::string_view key) {
  // A missing hour arrives from ReadInt as 0, which is in range, so it passes without the warning
  // below; 25 is warned about and becomes 23.
  const int32_t hour = ReadInt(dic, key);
  if (hour >= 0 && hour <= 23) return hour;
  Log::w(Tag, [&] { return "\"" + std::string(key) + "\" is outside 0 to 23: clamped"; });
  return std::clamp(hour, 0, 23);
}

std::string ReadText(const AttrDic& dic, std::string_view key) {
  const AttrPtr<Attr> node = dic.Get(key);
  if (node && node->IsValue()) {
    const AttrPtr<AttrValue> value = node->AsValue();
    if (value->AttrValueType() == AttrValueType::STRING) return value->ToString();
    if (value->AttrValueType() == AttrValueType::EMPTY) return {};
  }
  // Unlike in ReadInt, a missing entry also ends up here and is warned about; an empty value has
  // already returned silently.
  Log::w(Tag, [&] { return "\"" + std::string(key) + "\" is not a text: empty"; });
  return {};
}

}  // namespace

const char* NotificationModel::RowKey(GameNotificationType type) {
  switch (type) {
    case GameNotificationType::LEVEL_HINT:
      return "hint_data_hourly";
    case GameNotificationType::DAILY_REWARD:
      return "daily_reward_data";
    case GameNotificationType::FINISH_DAILY_PUZZLE:
      return "finish_daily_data";
    case GameNotificationType::NO_ADS_EXPIRE:
      return "no_ads_expire_data";
    case GameNotificationType::ANIMAL_INCOMPLETE:
      return "animal_incomplete";
    case GameNotificationType::ANIMAL_NEARLY_DONE:
      return "animal_nearly_done";
    case GameNotificationType::REGION_NEARLY_DONE:
      return "region_nearly_done";
    case GameNotificationType::NEW_DAILY_GOAL:
      return "new_daily_goal";
  }
  return "";
}

NotificationModel::NotificationModel(AttrPtr<Attr> data) : _data(std::move(data)) {
  // Each row's value held by name: a converted node lives only as long as its handle.
  std::unordered_map<std::string, AttrPtr<Attr>> rows;
  if (_data && _data->IsList()) {
    const AttrPtr<AttrList> list = _data->AsList();
    for (int32_t i = 0; i < list->Count(); ++i) {
      const AttrPtr<Attr> row = list->Get(i);
      if (!row || !row->IsDic()) {
        Log::w(Tag, "a notification row is not a dictionary: skipped");
        continue;
      }
      const AttrPtr<AttrDic> dic = row->AsDic();
      const std::string key = ReadText(*dic, "key");
      if (key.empty()) continue;
      // Assigning through operator[] lets the later row win, where emplace would keep the first
      // one.
      rows[key] = dic->Get("value");
    }
  } else if (_data && !(_data->IsValue() && _data->AsValue()->AttrValueType() == AttrValueType::EMPTY)) {
    // Reached only by data that is present, not a list and not an empty value; a null or empty tab
    // leaves the defaults without a warning.
    Log::w(Tag, "the notifications tab is not a list: no notifications");
  }

  if (auto it = rows.find(GeneralKey); it != rows.end()) {
    if (it->second && it->second->IsDic()) {
      const AttrPtr<AttrDic> general = it->second->AsDic();
      _title = ReadText(*general, TitleKey);
      _maxOffsetSeconds = std::max(0, ReadInt(*general, MaxOffsetSecondsKey));
      // A century of days: beyond it no moment stays on the calendar.
      _totalDailyDays = std::clamp(ReadInt(*general, TotalDailyDaysKey), -kMaxDays, kMaxDays);
      // Negative day counts are kept, down to -36500.
      _lastReminderOffsetDays = std::clamp(ReadInt(*general, TotalTimeToRelaxDaysKey), -kMaxDays, kMaxDays);
      _maxHourToSend = ReadHour(*general, MaxHourToSendKey);
      _minHourToSend = ReadHour(*general, MinHourToSendKey);
    } else {
      Log::w(Tag, "\"general_notification_data\" is not a dictionary: defaults");
    }
  }
  for (GameNotificationType type : kTypes) {
    auto it = rows.find(RowKey(type));
    // A kind without a row is still parsed, from a null handle, so each kind in kTypes has an
    // entry in the map.
    _notifications[type] = GameNotificationParser::Parse(it == rows.end() ? AttrPtr<Attr>() : it->second);
  }
}

GameNotificationData NotificationModel::GetNotificationData(GameNotificationType type) const {
  auto it = _notifications.find(type);
  return it == _notifications.end() ? GameNotificationData{} : it->second;
}
