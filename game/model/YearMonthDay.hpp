#pragma once
#include <compare>
#include <cstddef>
#include <functional>
#include <optional>

#include "framework/attributes/AttrPtr.hpp"
#include "framework/utils/DateTime.hpp"

namespace Lanternfold::Attributes {
class AttrDic;
}

// A calendar day without a time or a zone. Saved as {"year", "month", "day"}.
struct YearMonthDay {
  int Year = 0;
  int Month = 0;
  int Day = 0;

  YearMonthDay() = default;
  // OutOfRangeError for a day that is not on the calendar.
  YearMonthDay(int year, int month, int day);

  // Today on the framework clock (UTC with the server's offset): it turns at midnight UTC.
  static YearMonthDay NowServer();
  // Today on the device's local clock.
  static YearMonthDay NowLocal();
  static YearMonthDay FromDateTime(const Lanternfold::Utils::DateTime& date) {
    YearMonthDay d;
    d.Year = date.Year();
    d.Month = date.Month();
    d.Day = date.Day();
    return d;
  }
  // Midnight of the day.
  Lanternfold::Utils::DateTime ToDateTime() const;

  bool operator==(const YearMonthDay&) const = default;
  auto operator<=>(const YearMonthDay&) const = default;

  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize() const;
  // A missing key reads 0; OutOfRangeError for a day that is not on the calendar.
  static YearMonthDay Parse(const Lanternfold::Attributes::AttrDic& dictionary);
  // None, with a warning, for a day that is not on the calendar: readers of saved data treat such
  // a date as missing rather than failing the whole save.
  static std::optional<YearMonthDay> TryParse(const Lanternfold::Attributes::AttrDic& dictionary);
};

template <>
struct std::hash<YearMonthDay> {
  size_t operator()(const YearMonthDay& d) const noexcept {
    return std::hash<int>()((d.Year * 16 + d.Month) * 32 + d.Day);
  }
};
