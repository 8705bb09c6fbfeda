/*
 * Maps month and weekday numbers to localisation keys through two constant tables that share one
 * checked lookup. Months count from 1 and weekdays from 0 with Sunday first, so the two kinds of
 * number are not interchangeable.
 */
#include "game/shell/DateLocalizationUtils.hpp"

#include <map>

#include "framework/base/Format.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

// Returns a reference into the table, so the table must outlive the caller's use of it; both
// callers pass function-local statics, which last until program exit.
const std::string& Lookup(const std::map<int, std::string>& table, int key) {
  auto it = table.find(key);
  if (it == table.end())
    throw Engyn::KeyNotFoundError(
        Lanternfold::Utils::Format("The given key '{0}' was not present in the dictionary.", key));
  // For example, month 2 gives "month_february", while month 0 or 13 has already thrown above.
  return it->second;
}

}  // namespace

const std::string& DateLocalizationUtils::GetMonthTid(int month) {
  static const std::map<int, std::string> months = {
      {1, "month_january"},   {2, "month_february"}, {3, "month_march"},     {4, "month_april"},
      {5, "month_may"},       {6, "month_june"},     {7, "month_july"},      {8, "month_august"},
      {9, "month_september"}, {10, "month_october"}, {11, "month_november"}, {12, "month_december"}};
  return Lookup(months, month);
}

const std::string& DateLocalizationUtils::GetWeekDayTid(int weekDay) {
  static const std::map<int, std::string> days = {
      {0, "day_sunday"},   {1, "day_monday"}, {2, "day_tuesday"}, {3, "day_wednesday"},
      {4, "day_thursday"}, {5, "day_friday"}, {6, "day_saturday"}};
  return Lookup(days, weekDay);
}
