/*
 * Lower-cases a name and marks word starts with underscores.
 */
#include "game/analytics/TrackingNames.hpp"

std::string TrackingNames::GetTrackingString(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 4);
  auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    if (isCapital(c)) {
      // An underscore is not a capital, so "DAILY_GOAL" gains a second one: "daily__goal".
      if (i > 0 && !isCapital(name[i - 1])) out += '_';
      out += static_cast<char>(c - 'A' + 'a');
    } else {
      out += c;
    }
  }
  return out;
}
