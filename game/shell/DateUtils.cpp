/*
 * Reads the local clock and does calendar arithmetic on dates: compact ids, week numbers and the
 * nearest given weekday before or after a date. Weekdays are numbered from 0 for Sunday to 6 for
 * Saturday, as in the configuration ids.
 */
#include "game/shell/DateUtils.hpp"

#include "framework/base/Format.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/shell/QPMathUtils.hpp"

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

int DateUtils::GetWeekOfYear(const DateTime& date) {
  const DateTime newYear(date.Year(), 1, 1);
  const int dayOfYear = static_cast<int>((date.Date().Ticks() - newYear.Ticks()) / TimeSpan::TicksPerDay);
  // Adding 14 keeps the left operand of % positive. For a Thursday, 1 January gives (1 - 4 + 14) %
  // 7 = 4, which the next line turns into -3: week 1 began on 29 December.
  int offset = (1 - newYear.DayOfWeek() + 14) % 7;  // 1 January to the first Monday on or after it
  if (offset != 0 && offset >= 4) offset -= 7;      // that week has four days in the new year
  if (dayOfYear - offset >= 0) return (dayOfYear - offset) / 7 + 1;
  // Days before week 1 take the number of the previous year's last week. With 1 January on a
  // Friday the offset is 3, so 1 to 3 January land here; the recursion goes one level deep, since
  // 31 December is always past its own year's offset.
  return GetWeekOfYear(DateTime(date.Year() - 1, 12, 31));
}

DateTime DateUtils::GetPreviousDayOfWeekForDate(int previousDayOfWeek, const DateTime& date) {
  // A date already on the wanted weekday gives 0 and is returned itself, at midnight.
  const int n = QPMathUtils::MathMod(date.DayOfWeek() - previousDayOfWeek, 7);
  return date.Date().AddDays(-n);
}

DateTime DateUtils::GetNextDayOfWeekForDate(int nextDayOfWeek, const DateTime& date) {
  // From Wednesday to Monday the difference is 1 - 3 = -2, which has to wrap to 5; a plain % would
  // keep -2 and step back.
  const int n = QPMathUtils::MathMod(nextDayOfWeek - date.DayOfWeek(), 7);
  return date.Date().AddDays(n);
}
