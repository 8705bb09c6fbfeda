/*
 * Turns the configured weekly windows into PiggyBankSchedule values, in the order of the list. The
 * model parser hands each element's dictionary to the day parser, which reads the weekday, the
 * start second and the duration. A bad weekday or start is replaced and logged, so one faulty
 * entry does not stop the others.
 */
#include "game/store/PiggyBankSchedule.hpp"

#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/DateUtils.hpp"

using namespace Lanternfold;
using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

namespace {
// 24 * 3600 - 1, as seconds of the day count from 0.
constexpr int64_t kLastSecondOfDay = 86399;
constexpr int kSunday = 0;
}  // namespace

PiggyBankSchedule PiggyBankScheduleDayParser::Parse(const AttrDic& attr) const {
  const std::string day = attr.GetValue("start_week_day")->ToString();
  int dayOfWeek = kSunday;
  const auto& ids = DateUtils::ConfigDayOfWeeksIds();
  if (auto it = ids.find(day); it != ids.end())
    dayOfWeek = it->second;
  else
    Base::Log::e("ERROR: Invalid day of week in config. Found invalid day: " + day);
  int64_t startTime = attr.GetValue("start_time")->ToLong();
  // Both ends are valid: 86399 is kept, 86400 becomes 0, the midnight that begins the same
  // weekday.
  if (startTime < 0 || startTime > kLastSecondOfDay) {
    Base::Log::e("ERROR: Invalid start time in config. Found invalid hour: " + std::to_string(startTime));
    startTime = 0;
  }
  // The duration is passed on unchecked; CheckSchedule in the schedule manager skips windows of 0
  // seconds or less.
  return PiggyBankSchedule(dayOfWeek, startTime, attr.GetValue("duration")->ToLong());
}

PiggyBankScheduleModel PiggyBankScheduleModelParser::Parse(const AttrPtr<Attr>& attr) const {
  std::vector<PiggyBankSchedule> schedules;
  // No node means no windows, so the bank's schedule never starts.
  if (!attr) return PiggyBankScheduleModel();
  // Held by name: a plain value's list is a new node, which the loop must outlive.
  const AttrPtr<Lanternfold::Attributes::AttrList> list = attr->AsList();
  for (const auto& element : *list) schedules.push_back(_scheduleEntryParser.Parse(*element->AsDic()));
  return PiggyBankScheduleModel(std::move(schedules));
}
