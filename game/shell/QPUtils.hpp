#pragma once
#include <cstdint>
#include <string>

// Small helpers of the app shell.
class QPUtils {
 public:
  // A localised duration of two units: days and hours from one day on, hours and minutes from one
  // hour on, else minutes and seconds.
  static std::string GetLocalizedTimeWithTypes(int64_t secondsLeft);
};
