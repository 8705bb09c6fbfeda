#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/utils/DateTime.hpp"

// The player's own day on the device, and the small calendar vocabulary both clocks share.
// Weekdays are numbered Sunday 0 to Saturday 6; the calendar is the Gregorian one.
class DateUtils {
 public:
  // The weekday ids of configuration tables ("sun" ... "sat") to weekday numbers.
  static const std::map<std::string, int, std::less<>>& ConfigDayOfWeeksIds();

  // The current local date and time (through the engine's clock).
  static Lanternfold::Utils::DateTime NowLocal();
  // Seconds from 1970-01-01 to the local wall-clock time read as if it were UTC.
  static int64_t NowLocalTimestamp();
  // Year, then month and day with two digits each, no separators: "20250115" (the year is not
  // padded: "9871130").
  static std::string DateId(const Lanternfold::Utils::DateTime& date);
  // Weeks start on Monday; the first week of a year is the first with four days in it. Days at
  // the end of December stay in the old year's last week (53 where ISO 8601 says week 1).
  static int GetWeekOfYear(const Lanternfold::Utils::DateTime& date);
  // Midnight of the latest such weekday on or before the date.
  static Lanternfold::Utils::DateTime GetPreviousDayOfWeekForDate(int previousDayOfWeek,
                                                                  const Lanternfold::Utils::DateTime& date);
  // Midnight of the earliest such weekday on or after the date.
  static Lanternfold::Utils::DateTime GetNextDayOfWeekForDate(int nextDayOfWeek,
                                                              const Lanternfold::Utils::DateTime& date);

  // Hours (not wrapped at a day), minutes and seconds, two digits each, joined by ":"; with
  // cutZeroMetrics leading zero hours and minutes are left out ("01:05", "05").
  static std::string GetLocalizedTime(int64_t seconds, bool cutZeroMetrics = false);
  static std::string ConcatTime(int64_t h, int64_t m, int64_t s, bool cutZeroMetrics = false);
  // Appends the value with at least two digits, and ":" after it with addDots.
  static void Concat(std::string& builder, int64_t value, bool addDots = true);

  // A localised duration of two units: days and hours from one day on, hours and minutes from one
  // hour on, else minutes and seconds.
  static std::string GetLocalizedTimeWithTypes(int64_t secondsLeft);
};
