#pragma once
#include <string>

// The localisation keys of month and weekday names.
class DateLocalizationUtils {
 public:
  // "month_january" for 1 ... "month_december" for 12; KeyNotFoundError for any other number.
  static const std::string& GetMonthTid(int month);
  // "day_sunday" for 0 ... "day_saturday" for 6; KeyNotFoundError for any other number.
  static const std::string& GetWeekDayTid(int weekDay);
};
