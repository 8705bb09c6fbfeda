/*
 * Holds calendar arithmetic and the formatting of dates and durations. Weekday searches drop the
 * time of day and step by whole days. Durations are split into units with FloorDiv wherever
 * rounding must go down rather than towards zero.
 */
#include "game/model/DateUtils.hpp"

#include <array>

#include "framework/base/Format.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/QPMathUtils.hpp"

using Lanternfold::Utils::DateTime;
using Lanternfold::Utils::TimeSpan;

const std::map<std::string, int, std::less<>>& DateUtils::ConfigDayOfWeeksIds() {
  static const std::map<std::string, int, std::less<>> ids = {{"sun", 0}, {"mon", 1}, {"tue", 2}, {"wed", 3},
                                                              {"thu", 4}, {"fri", 5}, {"sat", 6}};
  return ids;
}

DateTime DateUtils::NowLocal() {
  return DateTime::Now();
}

int64_t DateUtils::NowLocalTimestamp() {
  return Lanternfold::Utils::TimeUtils::GetTimestamp(NowLocal());
}

std::string DateUtils::DateId(const DateTime& date) {
  return Lanternfold::Utils::Format("{0}{1:00}{2:00}", date.Year(), date.Month(), date.Day());
}

// For 1 January 2021, a Friday, the offset is 3 and the day index 0, so the day lies before week 1
// and 31 December 2020 is asked instead. There the offset is 5, lowered to -2, and (365 + 2) / 7 +
// 1 gives week 53.
int DateUtils::GetWeekOfYear(const DateTime& date) {
  const DateTime newYear(date.Year(), 1, 1);
  const int dayOfYear = static_cast<int>((date.Date().Ticks() - newYear.Ticks()) / TimeSpan::TicksPerDay);
  // Adding 14 keeps the left side of % positive, as C++ would otherwise give a negative remainder
  // for most weekdays.
  int offset = (1 - newYear.DayOfWeek() + 14) % 7;  // 1 January to the first Monday on or after it
  if (offset != 0 && offset >= 4) offset -= 7;      // that week has four days in the new year
  if (dayOfYear - offset >= 0) return (dayOfYear - offset) / 7 + 1;
  // This recurses once at most: the last day of a year has an index of 364 or 365, far above any
  // offset.
  return GetWeekOfYear(DateTime(date.Year() - 1, 12, 31));
}

DateTime DateUtils::GetPreviousDayOfWeekForDate(int previousDayOfWeek, const DateTime& date) {
  // The difference can be negative and must wrap: looking for Monday (1) from a Sunday (0) gives
  // -1, which becomes 6 days back. The same weekday gives 0, so the date's own midnight.
  const int n = QPMathUtils::MathMod(date.DayOfWeek() - previousDayOfWeek, 7);
  return date.Date().AddDays(-n);
}

DateTime DateUtils::GetNextDayOfWeekForDate(int nextDayOfWeek, const DateTime& date) {
  const int n = QPMathUtils::MathMod(nextDayOfWeek - date.DayOfWeek(), 7);
  return date.Date().AddDays(n);
}

namespace {

// C++ division truncates towards zero, so -1 / 3600 is 0; the remainder with differing signs
// lowers it to -1. Exact quotients such as -3600 / 3600 stay as they are.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

// For -90 seconds the parts are -1 hour, -1 minute and -30 seconds.
std::string DateUtils::GetLocalizedTime(int64_t seconds, bool cutZeroMetrics) {
  // The hours are the span's total hours rounded down; the minutes and seconds keep the span's
  // sign, so a negative span reads as it did on the original clock texts.
  return ConcatTime(FloorDiv(seconds, 3600), seconds / 60 % 60, seconds % 60, cutZeroMetrics);
}

std::string DateUtils::ConcatTime(int64_t h, int64_t m, int64_t s, bool cutZeroMetrics) {
  std::string builder;
  // Once hours are shown the minutes follow even when zero, so 3605 seconds reads "01:00:05" and
  // can't be mistaken for minutes and seconds.
  if (!cutZeroMetrics || h > 0) {
    Concat(builder, h);
    Concat(builder, m);
  } else if (m > 0) {
    Concat(builder, m);
  }
  Concat(builder, s, false);
  return builder;
}

void DateUtils::Concat(std::string& builder, int64_t value, bool addDots) {
  builder += Lanternfold::Utils::Format("{0:00}", value);
  if (addDots) builder += ':';
}

std::string DateUtils::GetLocalizedTimeWithTypes(int64_t secondsLeft) {
  using Lanternfold::Utils::TimeSpan;
  using Lanternfold::Utils::TimeUtils;
  using T = TimeUtils::TimeType;
  static constexpr std::array<T, 2> kDays = {T::DAY, T::HOUR};
  static constexpr std::array<T, 2> kHours = {T::HOUR, T::MIN};
  static constexpr std::array<T, 2> kMinutes = {T::MIN, T::SEC};
  const int64_t days = FloorDiv(secondsLeft, TimeUtils::SecondsInADay);
  const int64_t hours = FloorDiv(secondsLeft, 3600);
  // The largest non-zero unit picks the pair: 90000 seconds holds a day and shows days and hours,
  // 5400 shows hours and minutes.
  const auto& types = days != 0 ? kDays : hours != 0 ? kHours : kMinutes;
  return TimeUtils::GetLocalizedTimeWithTypes(TimeSpan::FromSeconds(static_cast<double>(secondsLeft)), types,
                                              0, TimeUtils::RoundingMode::FLOOR, true);
}
