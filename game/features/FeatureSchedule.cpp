/*
 * Turns schedule rows into periods of time and the countdowns derived from them.
 * FeatureScheduleParser reads a row's time mode, preview time and one rule, choosing the rule's
 * parser by its key. The time handler then asks the rule for the period closest to now in
 * EvaluateSchedule(), and UpdateTimes() derives the remaining times from it. Timestamps are in
 * seconds, and their arithmetic saturates because durations and dates come from configuration.
 */
#include "game/features/FeatureSchedule.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/base/Hashes.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/features/FeatureScheduleTimeHandler.hpp"
#include "game/model/DateUtils.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace FeatureTime {

// A sum can overflow just when both operands have the same sign, so the sign of b tells which end
// was passed.
int64_t AddSaturated(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? kMax : kMin;
}

// The sign test is reversed here: subtracting a negative number is what overflows upwards.
int64_t SubtractSaturated(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? kMax : kMin;
}

int64_t ClampToDates(int64_t timestamp) {
  return std::clamp(timestamp, kFirstDate, kLastDate);
}

int64_t Midnight(int64_t timestamp) {
  const int64_t t = ClampToDates(timestamp);
  int64_t days = t / kSecondsPerDay;
  // Integer division truncates towards zero, so times before 1970 need one day less: -1 divides to
  // 0 with remainder -1 and belongs to day -1.
  if (t % kSecondsPerDay < 0) --days;
  return days * kSecondsPerDay;
}

int WeekDay(int64_t timestamp) {
  // 1970-01-01 was a Thursday.
  const int64_t days = Midnight(timestamp) / kSecondsPerDay;
  // Gives 0 for Sunday to 6 for Saturday. Day 0 gives 4 and day 3 gives 0; day -5 gives -1 from
  // the inner remainder, which the added 7 turns into 6.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

}  // namespace FeatureTime

using namespace FeatureTime;

// The period is fixed, so the current time is ignored and the result may be long over or still to
// come.
void ScheduleTimestamps::GetClosestActivePeriod(int64_t, int64_t& startTimestamp,
                                                int64_t& endTimestamp) const {
  startTimestamp = _startTimestamp;
  endTimestamp = _endTimestamp;
}

void ScheduleWeekDayAndDuration::GetClosestActivePeriod(int64_t nowTimestamp, int64_t& startTimestamp,
                                                        int64_t& endTimestamp) const {
  const int64_t today = Midnight(nowTimestamp);
  const int weekDay = WeekDay(nowTimestamp);
  // Days back to the latest start weekday, 0 to 6. For start day 5 on weekday 2, -3 becomes 4. If
  // that occurrence is over, the forward count below gives 3, the coming day 5.
  const int back = ((weekDay - _dayOfWeek) % 7 + 7) % 7;
  startTimestamp = AddSaturated(today - back * kSecondsPerDay, _startTimeInSeconds);
  endTimestamp = AddSaturated(startTimestamp, _durationInSeconds);
  // The earlier occurrence is tried first because it may run past midnight into today.
  if (nowTimestamp < endTimestamp) return;
  const int forward = ((_dayOfWeek - weekDay) % 7 + 7) % 7;
  startTimestamp = AddSaturated(today + forward * kSecondsPerDay, _startTimeInSeconds);
  endTimestamp = AddSaturated(startTimestamp, _durationInSeconds);
}

void ScheduleStartNowConditional::GetClosestActivePeriod(int64_t nowTimestamp, int64_t& startTimestamp,
                                                         int64_t& endTimestamp) const {
  // On a valid day the period starts at the moment of asking, so a later evaluation gives a later
  // start.
  startTimestamp = IsValidSchedule(nowTimestamp) ? nowTimestamp : GetFutureValidStartTimestamp(nowTimestamp);
  // A start of kMax means that no valid day exists, and the end is then kMax too, without adding
  // the duration.
  endTimestamp = startTimestamp == kMax ? kMax : AddSaturated(startTimestamp, _durationInSeconds);
}

bool ScheduleStartNowWeekPeriod::IsValidSchedule(int64_t nowTimestamp) const {
  return _activeDays.contains(WeekDay(nowTimestamp));
}

int64_t ScheduleStartNowWeekPeriod::GetFutureValidStartTimestamp(int64_t nowTimestamp) const {
  const int64_t today = Midnight(nowTimestamp);
  const int weekDay = WeekDay(nowTimestamp);
  // Stays kMax when there are no active days.
  int64_t best = kMax;
  for (int day : _activeDays) {
    int ahead = ((day - weekDay) % 7 + 7) % 7;
    // A distance of 0 would give today's midnight, which is not in the future, so it counts as a
    // full week. On weekday 3 with days 1 and 5 active, the distances are 5 and 2, and the
    // midnight two days ahead wins.
    if (ahead == 0) ahead = 7;
    best = std::min(best, today + ahead * kSecondsPerDay);
  }
  return best;
}

void ScheduleStartNowWeekPeriod::GetOccurrencePeriod(int64_t startTimestamp, int64_t endTimestamp,
                                                     int64_t& occurrenceStart, int64_t& occurrenceEnd) const {
  // kMax has to skip Midnight(), whose clamping would turn it into an ordinary date.
  if (startTimestamp == kMax) {
    occurrenceStart = startTimestamp;
    occurrenceEnd = endTimestamp;
    return;
  }
  // Anchoring to midnight gives evaluations at 09:00 and 15:00 of one day the same occurrence,
  // although their start timestamps differ.
  occurrenceStart = Midnight(startTimestamp);
  occurrenceEnd = AddSaturated(occurrenceStart, _durationInSeconds);
}

void FeatureSchedule::GetClosestActivePeriod(int64_t nowTimestamp, int64_t& startTimestamp,
                                             int64_t& endTimestamp) const {
  // Without settings both stay 0, a period of no length.
  startTimestamp = 0;
  endTimestamp = 0;
  if (Settings) Settings->GetClosestActivePeriod(nowTimestamp, startTimestamp, endTimestamp);
}

std::shared_ptr<const IScheduleSettings> ScheduleTimestampsParser::Parse(const AttrDic& settings) const {
  return std::make_shared<ScheduleTimestamps>(settings.GetValue("start_timestamp")->ToLong(),
                                              settings.GetValue("end_timestamp")->ToLong());
}

std::shared_ptr<const IScheduleSettings> ScheduleStartTimestampAndDurationParser::Parse(
    const AttrDic& settings) const {
  return std::make_shared<ScheduleStartTimestampAndDuration>(settings.GetValue("start_timestamp")->ToLong(),
                                                             settings.GetValue("duration_seconds")->ToLong());
}

std::shared_ptr<const IScheduleSettings> ScheduleWeekDayAndDurationParser::Parse(
    const AttrDic& settings) const {
  const std::string dayName = settings.GetValue("start_week_day")->ToString();
  const auto& days = DateUtils::ConfigDayOfWeeksIds();
  // An unknown day name is logged and falls back to 0, which is Sunday in WeekDay()'s numbering.
  int day = 0;
  if (auto it = days.find(dayName); it != days.end())
    day = it->second;
  else
    Log::e("ERROR: Invalid day of week in config. Found invalid day: " + dayName);
  int64_t startTime = settings.GetValue("start_time_seconds")->ToLong();
  // The start has to fall within its day, so a value equal to kSecondsPerDay is already refused
  // and replaced by midnight.
  if (startTime < 0 || startTime >= kSecondsPerDay) {
    Log::e("ERROR: Invalid start time in config. Found invalid hour: " + std::to_string(startTime));
    startTime = 0;
  }
  return std::make_shared<ScheduleWeekDayAndDuration>(day, startTime,
                                                      settings.GetValue("duration_seconds")->ToLong());
}

std::shared_ptr<const IScheduleSettings> ScheduleStartNowWeekPeriodParser::Parse(
    const AttrDic& settings) const {
  const auto& days = DateUtils::ConfigDayOfWeeksIds();
  // A set, so repeated names count once. Unknown names are logged and skipped; if none remains,
  // the rule has no valid day.
  std::set<int> active;
  const auto list = settings.Get("days")->AsList();
  for (int32_t i = 0; i < list->Count(); ++i) {
    std::string name = list->Get(i)->AsValue()->ToString();
    // The unsigned char parameter matters: std::tolower has undefined behaviour for negative
    // values, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (auto it = days.find(name); it != days.end())
      active.insert(it->second);
    else
      Log::e("ERROR: Invalid day of week rule. Found invalid day: " + name);
  }
  return std::make_shared<ScheduleStartNowWeekPeriod>(std::move(active),
                                                      settings.GetValue("duration_seconds")->ToLong());
}

namespace {

// The rule parsers by key, filled once in their order.
class SettingsParsers {
 public:
  SettingsParsers() {
    AddParser(std::make_shared<ScheduleTimestampsParser>());
    AddParser(std::make_shared<ScheduleStartTimestampAndDurationParser>());
    AddParser(std::make_shared<ScheduleWeekDayAndDurationParser>());
    AddParser(std::make_shared<ScheduleStartNowWeekPeriodParser>());
  }
  const IFeatureSettingsParser* Find(std::string_view key) const {
    auto it = _parsers.find(key);
    return it == _parsers.end() ? nullptr : it->second.get();
  }

 private:
  void AddParser(std::shared_ptr<const IFeatureSettingsParser> parser) {
    // std::move is just a cast here; the pointer is moved inside emplace, after Key() has been
    // called.
    _parsers.emplace(std::string(parser->Key()), std::move(parser));
  }
  // The transparent std::less<> lets Find() search by string_view without building a string.
  std::map<std::string, std::shared_ptr<const IFeatureSettingsParser>, std::less<>> _parsers;
};

const SettingsParsers& Parsers() {
  // Built on the first call, and the language makes that initialisation happen once even with
  // several threads.
  static const SettingsParsers parsers;
  return parsers;
}

const std::map<std::string, FeatureSchedule::TimeType, std::less<>>& TimeModes() {
  static const std::map<std::string, FeatureSchedule::TimeType, std::less<>> modes = {
      {"server", FeatureSchedule::TimeType::Server}, {"local", FeatureSchedule::TimeType::Local}};
  return modes;
}

}  // namespace

std::shared_ptr<const FeatureSchedule> FeatureScheduleParser::Parse(const AttrNode& attrSchedule) {
  auto schedule = std::make_shared<FeatureSchedule>();
  AttrPtr<AttrDic> row = attrSchedule ? attrSchedule->AsDic() : MakeAttr<AttrDic>();
  schedule->FullData = row;
  schedule->TimeMode = ParseTimeType(*row);
  schedule->PreviewTimeSeconds = ParsePreviewTime(*row);
  int32_t settingsHash = 0;
  schedule->Settings = ParseSettings(*row, settingsHash);
  // Covers the time mode and the chosen rule alone, so a change to the preview time or another key
  // of the row leaves the hash as it was.
  schedule->TimeSettingsHash = CalculateScheduleHash(schedule->TimeMode, settingsHash);
  return schedule;
}

FeatureSchedule::TimeType FeatureScheduleParser::ParseTimeType(const AttrDic& attrSchedule) {
  const std::string mode = attrSchedule.GetValue("time_mode")->ToString();
  if (auto it = TimeModes().find(mode); it != TimeModes().end()) return it->second;
  // A missing mode quietly means server time; just an unknown, non-empty one is logged.
  if (!mode.empty()) Log::e("Typo in time mode for schedule: " + mode);
  return FeatureSchedule::TimeType::Server;
}

int64_t FeatureScheduleParser::ParsePreviewTime(const AttrDic& attrSchedule) {
  return attrSchedule.GetValue("preview_time_seconds")->ToLong();
}

std::shared_ptr<const IScheduleSettings> FeatureScheduleParser::ParseSettings(const AttrDic& attrSchedule,
                                                                              int32_t& settingsConfigHash) {
  settingsConfigHash = 0;
  std::shared_ptr<const IScheduleSettings> settings;
  const AttrPtr<AttrDic> entries = attrSchedule.Get("settings")->AsDic();
  for (const auto& [key, value] : *entries) {
    // Tested before the key is looked up, so anything after the first usable rule ends the loop,
    // even an unknown key. Unknown keys ahead of it are skipped.
    if (settings) {
      Log::e("ERROR: Schedule with more than one setting: " + attrSchedule.ToString());
      break;
    }
    const IFeatureSettingsParser* parser = Parsers().Find(key);
    if (!parser) {
      Log::e("ERROR: Schedule with invalid settings. Key found: " + std::string(key));
      continue;
    }
    AttrPtr<AttrDic> rule = value ? value->AsDic() : MakeAttr<AttrDic>();
    settings = parser->Parse(*rule);
    // A null value is parsed as an empty rule and adds 0 to the schedule's hash.
    settingsConfigHash = value ? value->GetHashCode() : 0;
  }
  if (!settings) Log::e("Error: Invalid settings for feature schedule " + attrSchedule.ToString());
  return settings;
}

int32_t FeatureScheduleParser::CalculateScheduleHash(FeatureSchedule::TimeType timeType,
                                                     int32_t settingsConfigHash) {
  using Lanternfold::Base::Hashes;
  return Hashes::HashCombine(Hashes::HashCombine(0, static_cast<int32_t>(timeType)), settingsConfigHash);
}

const std::shared_ptr<FeatureScheduleTimeHandler>& FeatureScheduleTimeHandler::InvalidSchedule() {
  // One object shared by all callers, so a change made through the pointer would be seen by each
  // of them.
  static const auto invalid = std::make_shared<FeatureScheduleTimeHandler>();
  return invalid;
}

// The rule's timestamps are compared with this clock, so in local mode they are read as local
// time. Without a schedule the other clock is used.
int64_t FeatureScheduleTimeHandler::ScheduleTimestamp() const {
  if (Schedule && Schedule->TimeMode == FeatureSchedule::TimeType::Local)
    return DateUtils::NowLocalTimestamp();
  return Lanternfold::Utils::TimeUtils::Timestamp();
}

void FeatureScheduleTimeHandler::EvaluateSchedule() {
  if (!Schedule) return;
  // Read once, so that the period and the countdowns belong to the same instant.
  const int64_t now = ScheduleTimestamp();
  Schedule->GetClosestActivePeriod(now, StartTimestamp, EndTimestamp);
  // The period itself is the default occurrence; settings may replace it in the call below.
  OccurrenceStart = StartTimestamp;
  OccurrenceEnd = EndTimestamp;
  if (Schedule->Settings)
    Schedule->Settings->GetOccurrencePeriod(StartTimestamp, EndTimestamp, OccurrenceStart, OccurrenceEnd);
  UpdateTimes(now);
}

// Refreshes the countdowns against the period already stored; moving on to another period takes
// EvaluateSchedule().
void FeatureScheduleTimeHandler::UpdateTimes() {
  if (!Schedule) return;
  UpdateTimes(ScheduleTimestamp());
}

void FeatureScheduleTimeHandler::UpdateTimes(int64_t now) {
  if (!Schedule) return;
  // Before the start this is the whole length, not the time until the end. For a period from 100
  // to 160, it is 60 at 70, 30 at 130 and 0 at 200.
  RemainingActiveTime = std::max<int64_t>(
      0, std::min(SubtractSaturated(EndTimestamp, StartTimestamp), SubtractSaturated(EndTimestamp, now)));
  RemainingTimeToStart = std::max<int64_t>(0, SubtractSaturated(StartTimestamp, now));
  // Capped in the same way: with a preview of 20 and a start at 100, it stays 20 until 80, is 10
  // at 90 and 0 from the start on.
  RemainingPreviewTime = std::max<int64_t>(0, std::min(RemainingTimeToStart, Schedule->PreviewTimeSeconds));
}
