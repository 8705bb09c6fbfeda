// The date vocabulary of both clocks: week numbers, weekdays, date ids, the day on the server's and
// on the device's clock in fixed zones, and the saved form of a calendar day.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/YearMonthDay.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/shell/DateLocalizationUtils.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using Lanternfold::Attributes::JsonAttrParser;
using Lanternfold::Utils::DateTime;
using Lanternfold::Utils::ScopedLocalOffset;
using Lanternfold::Utils::TimeSpan;
using Lanternfold::Utils::TimeUtils;

TEST(DatesTest, WeeksWeekdaysAndDateIds) {
  struct Week {
    DateTime date;
    int week;
  };
  const Week weeks[] = {
      {DateTime(2021, 1, 1), 53},    // a Friday: the week of 31 December 2020
      {DateTime(2024, 12, 31), 53},  // a Tuesday: kept in the old year, where ISO 8601 says week 1
      {DateTime(2021, 1, 4), 1},    {DateTime(2024, 1, 1), 1}, {DateTime(2026, 12, 31, 23, 0, 0), 53},
      {DateTime(2023, 1, 1), 52},
  };
  for (const auto& w : weeks)
    EXPECT_EQ(DateUtils::GetWeekOfYear(w.date), w.week) << DateUtils::DateId(w.date);

  EXPECT_EQ(DateUtils::DateId(DateTime(999, 3, 7)), "9990307");
  EXPECT_EQ(DateUtils::DateId(DateTime(2025, 12, 31, 23, 59, 59)), "20251231");

  const DateTime sundayAfternoon(2025, 6, 1, 15, 0, 0);  // a Sunday
  EXPECT_EQ(DateUtils::GetPreviousDayOfWeekForDate(0, sundayAfternoon), DateTime(2025, 6, 1));
  EXPECT_EQ(DateUtils::GetNextDayOfWeekForDate(0, sundayAfternoon), DateTime(2025, 6, 1));
  EXPECT_EQ(DateUtils::GetNextDayOfWeekForDate(1, DateTime(2025, 6, 3, 8, 0, 0)), DateTime(2025, 6, 9))
      << "Monday after a Tuesday: six days on";
  EXPECT_EQ(DateUtils::GetPreviousDayOfWeekForDate(6, DateTime(2025, 6, 3)), DateTime(2025, 5, 31));

  EXPECT_EQ(DateUtils::ConfigDayOfWeeksIds().size(), 7u);
  EXPECT_EQ(DateUtils::ConfigDayOfWeeksIds().at("sun"), 0);
  EXPECT_EQ(DateUtils::ConfigDayOfWeeksIds().at("sat"), 6);

  EXPECT_EQ(DateLocalizationUtils::GetMonthTid(1), "month_january");
  EXPECT_EQ(DateLocalizationUtils::GetMonthTid(12), "month_december");
  EXPECT_EQ(DateLocalizationUtils::GetWeekDayTid(0), "day_sunday");
  EXPECT_EQ(DateLocalizationUtils::GetWeekDayTid(6), "day_saturday");
  // Callers pass calendar values; anything else is a programming fault.
  EXPECT_THROW(DateLocalizationUtils::GetMonthTid(13), Engyn::KeyNotFoundError);
  EXPECT_THROW(DateLocalizationUtils::GetMonthTid(0), Engyn::KeyNotFoundError);
  EXPECT_THROW(DateLocalizationUtils::GetWeekDayTid(7), Engyn::KeyNotFoundError);
}

// The server's day turns at midnight UTC, the device's at local midnight: they differ on the
// evening before midnight UTC west of it and on the morning after east of it.
TEST(DatesTest, ServerAndLocalDaysOnBothSidesOfMidnightUtc) {
  struct Case {
    int64_t offset;  // seconds east of UTC
    DateTime utc;
    YearMonthDay server, local;
    int64_t localTimestampShift;
  };
  const Case cases[] = {
      {-5 * 3600, DateTime(2025, 3, 1, 2, 0, 0), {2025, 3, 1}, {2025, 2, 28}, -5 * 3600},
      {-5 * 3600, DateTime(2025, 2, 28, 20, 0, 0), {2025, 2, 28}, {2025, 2, 28}, -5 * 3600},
      {9 * 3600, DateTime(2025, 2, 28, 20, 0, 0), {2025, 2, 28}, {2025, 3, 1}, 9 * 3600},
      {9 * 3600, DateTime(2025, 3, 1, 2, 0, 0), {2025, 3, 1}, {2025, 3, 1}, 9 * 3600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(DateUtils::DateId(c.utc) + " at " + std::to_string(c.offset));
    ScopedLocalOffset zone(c.offset);
    Engyn::Testing::ScopedClock clock(std::make_shared<Engyn::FakeClock>(c.utc.Ticks()));
    EXPECT_EQ(YearMonthDay::NowServer(), c.server);
    EXPECT_EQ(YearMonthDay::NowLocal(), c.local);
    EXPECT_EQ(DateUtils::NowLocalTimestamp(), TimeUtils::GetTimestamp(c.utc) + c.localTimestampShift);
  }
}

TEST(DatesTest, CalendarDaysSaveAndReadBack) {
  const YearMonthDay day(2024, 2, 29);
  auto saved = day.Serialize();
  EXPECT_EQ(saved->Keys(), (std::vector<std::string>{"year", "month", "day"}));
  EXPECT_EQ(YearMonthDay::Parse(*saved), day);
  EXPECT_EQ(YearMonthDay::TryParse(*saved), day);
  EXPECT_EQ(std::hash<YearMonthDay>()(YearMonthDay::Parse(*saved)), std::hash<YearMonthDay>()(day));
  EXPECT_LT(YearMonthDay(2024, 2, 28), day);
  EXPECT_GE(YearMonthDay(2024, 3, 1), day);
  EXPECT_EQ(day.ToDateTime(), DateTime(2024, 2, 29));

  EXPECT_THROW(YearMonthDay(2025, 2, 30), Engyn::OutOfRangeError);
  struct Case {
    const char* json;
  };
  const Case invalid[] = {
      {R"({"year": 2025, "month": 2, "day": 30})"}, {"{}"}, {R"({"year": 2025, "month": 13, "day": 1})"}};
  for (const auto& c : invalid) {
    SCOPED_TRACE(c.json);
    auto dic = JsonAttrParser().ParseString(c.json)->AsDic();
    EXPECT_THROW(YearMonthDay::Parse(*dic), Engyn::OutOfRangeError);
    ModelTest::ScopedLogCapture log;
    EXPECT_FALSE(YearMonthDay::TryParse(*dic).has_value());
    EXPECT_EQ(log.log->Errors.size(), 1u) << "logged, and treated as missing";
  }
}

}  // namespace
