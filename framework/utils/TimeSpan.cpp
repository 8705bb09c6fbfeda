/*
 * Builds durations from fractional units and from text, both ending in a signed 64-bit tick count.
 * FromUnits serves the From functions of the header, while Parse moves one index through the
 * trimmed text, with ReadNumber checking each field's digits and limit. Range checks come before
 * the cast or multiplication that could overflow.
 */
#include "framework/utils/TimeSpan.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
  if (std::isnan(value)) throw Engyn::ArgumentError("A duration cannot be NaN.");
  // Halves round away from zero. An infinite value stays infinite here and is refused by the range
  // test.
  double ticks = std::round(value * static_cast<double>(ticksPerUnit));
  // 2^63 is the first double past the range; the cast below is defined only inside it.
  if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0)) {
    throw Engyn::OverflowError("The duration is too long.");
  }
  return TimeSpan(static_cast<int64_t>(ticks));
}

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads 1 to `maxDigits` digits at `at`; false when there are none or the value passes `limit`.
bool ReadNumber(std::string_view text, size_t& at, size_t maxDigits, int64_t limit, int64_t& value) {
  const size_t start = at;
  value = 0;
  while (at < text.size() && IsDigit(text[at]) && at - start < maxDigits) {
    value = value * 10 + (text[at] - '0');
    // Testing after each digit keeps value small enough that the next multiplication by ten cannot
    // overflow. For hours, "24" fails at the 4.
    if (value > limit) return false;
    ++at;
  }
  return at > start && (at >= text.size() || !IsDigit(text[at]));
}

}  // namespace

TimeSpan TimeSpan::Parse(std::string_view text) {
  // Always throws; the return type only lets callers write `return fail()`.
  auto fail = [&]() -> TimeSpan {
    throw Engyn::FormatError("String '" + std::string(text) + "' was not recognized as a valid TimeSpan.");
  };
  size_t begin = 0, end = text.size();
  while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
  while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  const std::string_view body = text.substr(begin, end - begin);
  size_t at = 0;
  const bool negative = !body.empty() && body[0] == '-';
  if (negative) ++at;
  constexpr int64_t maxDays = std::numeric_limits<int64_t>::max() / TicksPerDay;
  int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
  // Days come first only when a "." follows them before any ":".
  const size_t dot = body.find('.', at), colon = body.find(':', at);
  // In "1.02:03" the dot precedes the colon and ends the days; in "02:03:04.5" it comes later and
  // starts the fraction.
  if (dot != std::string_view::npos && (colon == std::string_view::npos || dot < colon)) {
    if (at >= body.size() || !IsDigit(body[at])) return fail();
    // A digit is known to be present, so a failure means too large a number or too many digits,
    // hence the different error.
    if (!ReadNumber(body, at, 19, maxDays, days)) throw Engyn::OverflowError("The TimeSpan is too long.");
    if (at >= body.size() || body[at] != '.') return fail();
    ++at;
  }
  if (!ReadNumber(body, at, 2, 23, hours) || at >= body.size() || body[at] != ':') return fail();
  ++at;
  if (!ReadNumber(body, at, 2, 59, minutes)) return fail();
  if (at < body.size() && body[at] == ':') {
    ++at;
    if (!ReadNumber(body, at, 2, 59, seconds)) return fail();
    if (at < body.size() && body[at] == '.') {
      ++at;
      const size_t start = at;
      if (!ReadNumber(body, at, 7, 9'999'999, fraction)) return fail();
      // Pads to seven digits, which makes the fraction a tick count: ".5" is read as 5 and becomes
      // 5,000,000.
      for (size_t n = at - start; n < 7; ++n) fraction *= 10;
    }
  }
  if (at != body.size()) return fail();
  const int64_t timeOfDay =
      hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
  // Solved for days, so that neither the product nor the sum below can overflow.
  if (days > (std::numeric_limits<int64_t>::max() - timeOfDay) / TicksPerDay)
    throw Engyn::OverflowError("The TimeSpan is too long.");
  const int64_t ticks = days * TicksPerDay + timeOfDay;
  return TimeSpan(negative ? -ticks : ticks);
}

}  // namespace Lanternfold::Utils
