/*
 * Reduces a date to its year, month and day, so that two times on the same day compare equal.
 */
#pragma once
#include "framework/utils/DateTime.hpp"

// The calendar day of a date.
struct YearMonthDay {
  int Year = 0;
  int Month = 0;
  int Day = 0;

  static YearMonthDay FromDateTime(const Lanternfold::Utils::DateTime& date) {
    return {date.Year(), date.Month(), date.Day()};
  }
  bool operator==(const YearMonthDay&) const = default;
  // Compares in the order the fields are declared: 2025-12-31 comes before 2026-1-1 because Year
  // decides first.
  auto operator<=>(const YearMonthDay&) const = default;
};
