/*
 * Checks how a schedule row is parsed and how its active period and remaining times are worked
 * out, without a container or a running game. Row parses JSON text and At asks the schedule for
 * the period closest to a given time, so most cases are a row, a time and an expected period. A
 * FeatureScheduleTimeHandler then turns the period into countdowns: EvaluateSchedule finds the
 * period, UpdateTimes refreshes the countdowns as time passes. All times are seconds, and a period
 * includes its start but not its end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "game/features/FeatureSchedule.hpp"
#include "game/features/FeatureScheduleTimeHandler.hpp"
#include "game/features/tests/FeatureTestSupport.hpp"

using namespace Lanternfold::Attributes;
using namespace FeatureTest;

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
// Monday 2026-01-05 00:00 UTC.
constexpr int64_t kMonday = 1767571200;
// Both the value for "never" and the point at which sums stop growing.
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// Parsing yields a schedule even for a useless row; such a row is recognised by its null Settings,
// not by a null result.
std::shared_ptr<const FeatureSchedule> Row(const std::string& json) {
  return FeatureScheduleParser::Parse(Json(json));
}

struct Period {
  int64_t start;
  int64_t end;
  bool operator==(const Period&) const = default;
};

// Lets a failed comparison print the two times, with the bracket marking the end as exclusive.
std::ostream& operator<<(std::ostream& os, const Period& p) {
  return os << "[" << p.start << ", " << p.end << ")";
}

Period At(const FeatureSchedule& schedule, int64_t now) {
  // A schedule without a rule sets both times to 0, so -1 shows up a call that left the outputs
  // untouched.
  Period p{-1, -1};
  schedule.GetClosestActivePeriod(now, p.start, p.end);
  return p;
}

TEST(FeatureScheduleParse, RowsAndTheirLogLines) {
  struct Case {
    const char* name;
    const char* row;
    FeatureSchedule::TimeType mode;
    bool hasRule;
    int64_t now;
    Period period;
    // Whole log lines in the order written; an empty list means that the row must parse without a
    // complaint.
    std::vector<std::string> errors;
  };
  const int64_t m = kMonday;
  // Bad input falls back to a default and leaves a log line. An unknown key is skipped, and of two
  // rules the first in the text wins, here 5 + 5 = 10. An unknown time mode means server, an
  // unknown start weekday means Sunday, and a start time outside 0 to 86399 counts as midnight.
  // Missing timestamps read 0, which is how the "local" row gets an end before its start. Weekday
  // names are case-sensitive in week_day but not in active_week_days.
  const Case cases[] = {
      {"unknown key, then timestamps",
       R"({"settings": {"bogus": {}, "timestamps": {"start_timestamp": 10, "end_timestamp": 20}}})",
       FeatureSchedule::TimeType::Server,
       true,
       0,
       {10, 20},
       {"ERROR: Schedule with invalid settings. Key found: bogus"}},
      {"two rules: the first wins",
       R"({"settings": {"start_duration": {"start_timestamp": 5, "duration_seconds": 5}, "timestamps": {"start_timestamp": 1, "end_timestamp": 2}, "week_day": {}}})",
       FeatureSchedule::TimeType::Server,
       true,
       0,
       {5, 10},
       {"ERROR: Schedule with more than one setting: {settings = {start_duration = {start_timestamp = 5, "
        "duration_seconds = 5}, timestamps = {start_timestamp = 1, end_timestamp = 2}, week_day = {}}}"}},
      {"\"Local\" is a typo",
       R"({"time_mode": "Local", "settings": {"timestamps": {}}})",
       FeatureSchedule::TimeType::Server,
       true,
       0,
       {0, 0},
       {"Typo in time mode for schedule: Local"}},
      {"local",
       R"({"time_mode": "local", "settings": {"timestamps": {"start_timestamp": 1}}})",
       FeatureSchedule::TimeType::Local,
       true,
       0,
       {1, 0},
       {}},
      {"\"Mon\" is no weekday of week_day: Sunday",
       R"({"settings": {"week_day": {"start_week_day": "Mon", "start_time_seconds": 0, "duration_seconds": 3600}}})",
       FeatureSchedule::TimeType::Server,
       true,
       m - kDay + 30,
       {m - kDay, m - kDay + kHour},
       {"ERROR: Invalid day of week in config. Found invalid day: Mon"}},
      {"\"Mon\" is a weekday of active_week_days",
       R"({"settings": {"active_week_days": {"days": ["Mon", "xyz"], "duration_seconds": 60}}})",
       FeatureSchedule::TimeType::Server,
       true,
       m + 5,
       {m + 5, m + 65},
       {"ERROR: Invalid day of week rule. Found invalid day: xyz"}},
      {"start time 86400",
       R"({"settings": {"week_day": {"start_week_day": "mon", "start_time_seconds": 86400, "duration_seconds": 60}}})",
       FeatureSchedule::TimeType::Server,
       true,
       m + 30,
       {m, m + 60},
       {"ERROR: Invalid start time in config. Found invalid hour: 86400"}},
      {"start time -1",
       R"({"settings": {"week_day": {"start_week_day": "mon", "start_time_seconds": -1, "duration_seconds": 60}}})",
       FeatureSchedule::TimeType::Server,
       true,
       m + 30,
       {m, m + 60},
       {"ERROR: Invalid start time in config. Found invalid hour: -1"}},
      {"no settings",
       R"({"preview_time_seconds": 5})",
       FeatureSchedule::TimeType::Server,
       false,
       m,
       {0, 0},
       {"Error: Invalid settings for feature schedule {preview_time_seconds = 5}"}},
      {"a row that is not a dictionary",
       R"(7)",
       FeatureSchedule::TimeType::Server,
       false,
       m,
       {0, 0},
       {"Error: Invalid settings for feature schedule {}"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedLogCapture log;
    auto schedule = Row(c.row);
    // An assertion, not an expectation, because the lines below dereference the schedule.
    ASSERT_TRUE(schedule);
    EXPECT_EQ(schedule->TimeMode, c.mode);
    EXPECT_EQ(schedule->Settings != nullptr, c.hasRule);
    EXPECT_EQ(At(*schedule, c.now), c.period);
    EXPECT_EQ(log.Errors(), c.errors);
  }
}

// Preview length, title and icon can be edited without changing the hash. The time mode or a
// single second in the rule changes it.
TEST(FeatureScheduleParse, TheTimingHashIsTheClockAndTheRuleDictionaryOnly) {
  ScopedLogCapture log;
  const char* rule = R"({"timestamps": {"start_timestamp": 100, "end_timestamp": 200}})";
  auto plain = Row(std::string(R"({"settings": )") + rule + "}");
  auto presented = Row(
      std::string(R"({"preview_time_seconds": 99, "tid_event_title": "t", "map_icon": "i", "settings": )") +
      rule + "}");
  auto local = Row(std::string(R"({"time_mode": "local", "settings": )") + rule + "}");
  auto otherEnd = Row(R"({"settings": {"timestamps": {"start_timestamp": 100, "end_timestamp": 201}}})");
  EXPECT_EQ(plain->TimeSettingsHash, presented->TimeSettingsHash);
  EXPECT_NE(plain->TimeSettingsHash, local->TimeSettingsHash);
  EXPECT_NE(plain->TimeSettingsHash, otherEnd->TimeSettingsHash);
  // The unknown key before the rule is not part of it: the hash is the rule value's.
  auto withUnknown = Row(std::string(R"({"settings": {"bogus": 1, )") + std::string(rule).substr(1) + "}");
  EXPECT_EQ(withUnknown->TimeSettingsHash, plain->TimeSettingsHash);
  // Only the dictionary under "timestamps" is hashed together with the time mode; the settings
  // dictionary around it plays no part.
  EXPECT_EQ(plain->TimeSettingsHash,
            FeatureScheduleParser::CalculateScheduleHash(
                FeatureSchedule::TimeType::Server, Json(rule)->AsDic()->Get("timestamps")->GetHashCode()));
}

TEST(FeatureSchedulePeriods, WeekDayAndActiveWeekDays) {
  struct Case {
    const char* name;
    const char* settings;
    int64_t now;
    Period period;
  };
  const int64_t m = kMonday;
  // 36000 seconds is 10:00 and 7200 is two hours, so the period is Monday 10:00 to 12:00.
  const char* monday10 =
      R"({"week_day": {"start_week_day": "mon", "start_time_seconds": 36000, "duration_seconds": 7200}})";
  // From 23:00 for three hours, so it ends on Tuesday at 02:00. At 01:00 on Tuesday the lookup has
  // to reach back to the day before.
  const char* monday23 =
      R"({"week_day": {"start_week_day": "mon", "start_time_seconds": 82800, "duration_seconds": 10800}})";
  // Mixed case and a repeated day are accepted; "sat" given twice changes nothing.
  const char* weekend = R"({"active_week_days": {"days": ["sat", "SUN", "sat"], "duration_seconds": 3600}})";
  const char* never = R"({"active_week_days": {"days": [], "duration_seconds": 3600}})";
  // A week_day rule keeps returning today's period after its end and moves on to next week's only
  // on the following day, unless yesterday's is still running past midnight. An active_week_days
  // rule starts at the asked time itself on an active day, and otherwise at midnight of the next
  // active one. On Saturday 09:00 that gives 09:00 to 10:00, from Friday 18:00 it gives Saturday
  // 00:00 to 01:00.
  const Case cases[] = {
      {"Monday 09:00: today, still ahead", monday10, m + 9 * kHour, {m + 10 * kHour, m + 12 * kHour}},
      {"Monday 11:00: running", monday10, m + 11 * kHour, {m + 10 * kHour, m + 12 * kHour}},
      {"Monday 13:00: today's, ended", monday10, m + 13 * kHour, {m + 10 * kHour, m + 12 * kHour}},
      {"Tuesday: next Monday's",
       monday10,
       m + kDay + kHour,
       {m + 7 * kDay + 10 * kHour, m + 7 * kDay + 12 * kHour}},
      {"Sunday: the coming Monday's", monday10, m - kHour, {m + 10 * kHour, m + 12 * kHour}},
      {"past midnight, Tuesday 01:00: Monday's, running",
       monday23,
       m + kDay + kHour,
       {m + 23 * kHour, m + 26 * kHour}},
      {"weekend from Friday 18:00: Saturday midnight",
       weekend,
       m + 4 * kDay + 18 * kHour,
       {m + 5 * kDay, m + 5 * kDay + kHour}},
      {"weekend on Saturday 09:00: now",
       weekend,
       m + 5 * kDay + 9 * kHour,
       {m + 5 * kDay + 9 * kHour, m + 5 * kDay + 10 * kHour}},
      {"weekend on Monday: next Saturday", weekend, m + kHour, {m + 5 * kDay, m + 5 * kDay + kHour}},
      {"no active day: never", never, m, {kMax, kMax}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto schedule = Row(std::string(R"({"settings": )") + c.settings + "}");
    EXPECT_EQ(At(*schedule, c.now), c.period);
  }
}

// Configuration values are summed and turned into dates: no sum wraps, no date conversion fails.
TEST(FeatureSchedulePeriods, OutOfRangeTimesSaturate) {
  ScopedLogCapture log;
  const std::string max = std::to_string(kMax);
  // -2^62 is far below the first date that can be converted, yet leaves room to subtract a
  // present-day time without wrapping.
  const std::string low = std::to_string(-(int64_t{1} << 62));
  auto duration = Row(R"({"settings": {"start_duration": {"start_timestamp": )" + max +
                      R"(, "duration_seconds": )" + max + "}}}");
  EXPECT_EQ(At(*duration, kMonday), (Period{kMax, kMax}));
  auto lowStart = Row(R"({"settings": {"start_duration": {"start_timestamp": )" + low +
                      R"(, "duration_seconds": -)" + max + "}}}");
  // -2^62 minus the largest int64_t lies below the smallest one, so the end stops at the minimum.
  EXPECT_EQ(At(*lowStart, kMonday).end, std::numeric_limits<int64_t>::min());
  auto weekly = Row(
      R"({"settings": {"week_day": {"start_week_day": "mon", "start_time_seconds": 0, "duration_seconds": )" +
      max + "}}}");
  // Only the end saturates; the start is still the real Monday midnight.
  EXPECT_EQ(At(*weekly, kMonday + kHour), (Period{kMonday, kMax}));
  const Period farPast = At(*weekly, -(int64_t{1} << 62));
  EXPECT_GE(farPast.start, FeatureTime::kFirstDate - 7 * kDay)
      << "a date before year 1 is worked out at year 1";
  // The start is negative this far back, so adding kMax stays in range and the sum is exact.
  EXPECT_EQ(farPast.end, farPast.start + kMax);
  auto weekend = Row(
      R"({"settings": {"active_week_days": {"days": ["sat", "sun", "mon", "tue", "wed", "thu", "fri"], "duration_seconds": )" +
      max + "}}}");
  EXPECT_EQ(At(*weekend, kMax), (Period{kMax, kMax}));
  // With all seven days active the start is the asked time itself, -2^62. Adding kMax to it does
  // not overflow, so the exact sum is expected and not a capped value.
  EXPECT_EQ(At(*weekend, -(int64_t{1} << 62)).end, kMax - (int64_t{1} << 62));

  FeatureScheduleTimeHandler handler(lowStart);
  // Assigned by hand, because UpdateTimes works from the two timestamps as they stand and does not
  // look the period up again. The row's own period would end at the minimum and leave nothing to
  // count.
  handler.StartTimestamp = -(int64_t{1} << 62);
  handler.EndTimestamp = kMax;
  handler.UpdateTimes(kMonday);
  // The period has begun, so the remaining time runs from now to the end. The full length, kMax +
  // 2^62, would not fit.
  EXPECT_EQ(handler.RemainingActiveTime, kMax - kMonday);
  EXPECT_EQ(handler.RemainingTimeToStart, 0);
}

TEST(FeatureScheduleTimes, RemainingTimesAndThePreviewCap) {
  ScopedClock clock(kMonday);
  // The period starts an hour from now and lasts 30 minutes, with a preview of 10 minutes.
  auto schedule = Row(R"({"preview_time_seconds": 600, "settings": {"start_duration": {"start_timestamp": )" +
                      std::to_string(kMonday + 3600) + R"(, "duration_seconds": 1800}}})");
  FeatureScheduleTimeHandler handler(schedule);
  handler.EvaluateSchedule();
  EXPECT_EQ(handler.StartTimestamp, kMonday + 3600);
  EXPECT_EQ(handler.RemainingTimeToStart, 3600);
  EXPECT_EQ(handler.RemainingPreviewTime, 600) << "never above the preview length";
  // Before the start this is the whole length of the period, not the time until its end.
  EXPECT_EQ(handler.RemainingActiveTime, 1800);
  // 300 seconds before the start, which is less than the preview length, so the preview time now
  // equals the time to the start.
  clock.Advance(3300);
  handler.UpdateTimes();
  EXPECT_EQ(handler.RemainingPreviewTime, 300);
  // Now 300 seconds into the period: 1800 - 300 = 1500 remain.
  clock.Advance(600);
  handler.UpdateTimes();
  EXPECT_EQ(handler.RemainingPreviewTime, 0) << "0 once the period has started";
  EXPECT_EQ(handler.RemainingActiveTime, 1500);
  // Long past the end: the remaining time stops at 0 and does not go negative.
  clock.Advance(7200);
  handler.UpdateTimes();
  EXPECT_EQ(handler.RemainingActiveTime, 0);

  // A handler without a schedule can be evaluated too and keeps its times at 0.
  FeatureScheduleTimeHandler none;
  none.EvaluateSchedule();
  EXPECT_EQ(none.StartTimestamp, 0);
  EXPECT_EQ(none.RemainingActiveTime, 0);
}

TEST(FeatureScheduleTimes, LocalRowsReadTheOffsetSourcesZone) {
  ScopedClock clock(kMonday + 22 * kHour);
  // Sets the local zone to UTC+3, so the result does not depend on the machine running the test.
  Lanternfold::Utils::ScopedLocalOffset zone(3 * kHour);
  auto local = Row(
      R"({"time_mode": "local", "settings": {"week_day": {"start_week_day": "tue", "start_time_seconds": 0, "duration_seconds": 7200}}})");
  auto server = Row(
      R"({"settings": {"week_day": {"start_week_day": "tue", "start_time_seconds": 0, "duration_seconds": 7200}}})");
  FeatureScheduleTimeHandler localHandler(local);
  FeatureScheduleTimeHandler serverHandler(server);
  // Monday 22:00 UTC plus three hours. For a local row the clock itself is shifted, and the period
  // is then worked out on the shifted scale.
  EXPECT_EQ(localHandler.ScheduleTimestamp(), kMonday + 25 * kHour)
      << "Tuesday 01:00 on the local wall clock";
  EXPECT_EQ(serverHandler.ScheduleTimestamp(), kMonday + 22 * kHour);
  localHandler.EvaluateSchedule();
  serverHandler.EvaluateSchedule();
  // Both rows get the same StartTimestamp although they begin at different moments, because each
  // is counted on its own clock. A timestamp must therefore be compared only with the
  // ScheduleTimestamp of the same handler. Local: the end at 02:00 minus 01:00 leaves one hour.
  // Server: 22:00 to midnight is two hours.
  EXPECT_EQ(localHandler.StartTimestamp, kMonday + kDay) << "running: the local date is Tuesday";
  EXPECT_EQ(localHandler.RemainingActiveTime, kHour);
  EXPECT_EQ(serverHandler.StartTimestamp, kMonday + kDay) << "still ahead in server time";
  EXPECT_EQ(serverHandler.RemainingTimeToStart, 2 * kHour);
}

}  // namespace
