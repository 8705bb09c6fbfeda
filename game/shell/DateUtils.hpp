#pragma once
#include <string>

#include "framework/utils/DateTime.hpp"

class DateUtils {
 public:
  // The current local date and time (through the engine's clock).
  static Lanternfold::Utils::DateTime NowLocal();
  // Year, then month and day with two digits each, no separators: "20250115".
  static std::string DateId(const Lanternfold::Utils::DateTime& date);
};
