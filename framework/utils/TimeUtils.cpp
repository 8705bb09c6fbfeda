/*
 * Keeps one process-wide offset and derives server time from it by adding it to the UTC clock.
 * SetOffset is the only writer and announces each change through OffsetChanged, while
 * WaitForRealSeconds polls the offset instead of subscribing. The remaining functions convert
 * timestamps and turn durations into text, where GetLocalizedTimeWithTypes does the work and
 * relies on GetRoundingCorrection and Round.
 */
#include "framework/utils/TimeUtils.hpp"

#include <climits>
#include <cmath>

#include "framework/base/Format.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

namespace {

TimeSpan offset;  // main thread, as the callers set it

}  // namespace

SynchronizedEvent<TimeSpan>& TimeUtils::OffsetChanged() {
  // Created on first use, so subscribing works even during static initialisation elsewhere.
  static SynchronizedEvent<TimeSpan> changed;
  return changed;
}

TimeSpan TimeUtils::Offset() {
  return offset;
}

void TimeUtils::SetOffset(TimeSpan value) {
  if (value == offset) return;
  TimeSpan old = offset;
  // Stored before the event is raised, so a handler that reads Offset or Now already gets the new
  // value.
  offset = value;
  OffsetChanged().Raise(value - old);
}

DateTime TimeUtils::Now() {
  return DateTime::UtcNow() + offset;
}

DateTime TimeUtils::GetDateTime(int64_t ts) {
  constexpr int64_t maxSeconds =
      (DateTime::MaxTicks - Engyn::Clock::UnixEpochTicks) / TimeSpan::TicksPerSecond;
  constexpr int64_t minSeconds = -Engyn::Clock::UnixEpochTicks / TimeSpan::TicksPerSecond;
  // Checked in seconds, because multiplying a large ts by the ticks per second could overflow
  // before any later check.
  if (ts > maxSeconds || ts < minSeconds) {
    throw Engyn::OutOfRangeError("The timestamp makes no date between 0001-01-01 and 9999-12-31.");
  }
  return Epoch + TimeSpan(ts * TimeSpan::TicksPerSecond);
}

DateTime TimeUtils::GetTime(double timestamp) {
  return Epoch.AddSeconds(timestamp).ToLocalTime();
}

DateTime TimeUtils::ToDateTime(int64_t timestamp) {
  return GetDateTime(timestamp).ToLocalTime();
}

int TimeUtils::GetSecondsUntilDay(const DateTime& currentDay, int amountOfDays) {
  // At 18:00 with one day this is 86,400 - 64,800 = 21,600 seconds. With zero days it is the
  // negative time since midnight.
  int64_t seconds =
      (static_cast<int64_t>(amountOfDays) * TimeSpan::TicksPerDay - currentDay.TimeOfDay().Ticks()) /
      TimeSpan::TicksPerSecond;
  // 30,000 days are about 2.59 billion seconds, more than an int holds, so the result stops at
  // INT_MAX.
  if (seconds > INT_MAX) return INT_MAX;
  if (seconds < INT_MIN) return INT_MIN;
  return static_cast<int>(seconds);
}

std::string TimeUtils::FormatTime(float time, bool separateNumberAndUnit) {
  // Rounding to milliseconds first keeps float error from costing a whole second in the floor:
  // 0.9996 becomes 1000 ms and shows as 1 second.
  TimeSpan span = TimeSpan::FromMilliseconds(std::round(static_cast<double>(time) * 1000.0));
  return GetLocalizedTimeWithTypes(span, kStandardTimeType, 2, RoundingMode::FLOOR, separateNumberAndUnit);
}

std::string TimeUtils::FormatTime(TimeSpan ts, std::string_view formatString) {
  // These are components, not totals: 25 hours give 1 for {0} and 1 for {1}.
  return Format(formatString, ts.Days(), ts.Hours(), ts.Minutes(), ts.Seconds());
}

std::string TimeUtils::GetLocalizedTimeWithTypes(TimeSpan ts, std::span<const TimeType> typesTimeFormat,
                                                 int maxTypesToShow, RoundingMode roundingMode,
                                                 bool separateNumberAndUnit) {
  const std::string_view pattern = separateNumberAndUnit ? "{0} {1}" : "{0}{1}";
  const int limit = maxTypesToShow > 0 ? maxTypesToShow : INT_MAX;
  // Gives unit a valid target for a type that no case handles.
  static const std::string noUnit;
  std::string out;
  int written = 0;
  for (size_t i = 0; i < typesTimeFormat.size(); ++i) {
    const TimeType type = typesTimeFormat[i];
    const bool last = i + 1 == typesTimeFormat.size();
    // Only the type that ends the list is rounded; the ones before it read the truncated
    // components of ts.
    const TimeSpan span = last ? GetRoundingCorrection(ts, type, roundingMode) : ts;
    int number = 0;
    const std::string* unit = &noUnit;
    switch (type) {
      case TimeType::DAY:
        number = span.Days();
        unit = number == 1 ? &DayLocalized : &DaysLocalized;
        break;
      case TimeType::HOUR:
        number = span.Hours();
        unit = &HourLocalized;
        break;
      case TimeType::MIN:
        number = span.Minutes();
        unit = &MinLocalized;
        break;
      case TimeType::SEC:
        number = span.Seconds();
        unit = &SecLocalized;
        break;
    }
    // Zeros are skipped only until something is written: 3605 seconds with two units gives 1 hour
    // and 0 minutes.
    if (written == 0 && number == 0 && !last) continue;
    const FormatArg args[] = {FormatArg(number), FormatArg(*unit)};
    FormatTo(out, pattern, args);
    // Leaving before the space is added keeps the text free of a trailing one.
    if (++written >= limit) break;
    if (!last) out += ' ';
  }
  return out;
}

// Rounds the total in the given unit, not the component, so larger units survive: 25.5 hours
// floored by HOUR is 25 hours, whose Hours() is 1.
TimeSpan TimeUtils::GetRoundingCorrection(TimeSpan ts, TimeType timeType, RoundingMode roundingMode) {
  switch (timeType) {
    case TimeType::DAY:
      return TimeSpan::FromDays(Round(ts.TotalDays(), roundingMode));
    case TimeType::HOUR:
      return TimeSpan::FromHours(Round(ts.TotalHours(), roundingMode));
    case TimeType::MIN:
      return TimeSpan::FromMinutes(Round(ts.TotalMinutes(), roundingMode));
    case TimeType::SEC:
      return TimeSpan::FromSeconds(Round(ts.TotalSeconds(), roundingMode));
  }
  return TimeSpan::Zero();
}

Engyn::Routine TimeUtils::WaitForRealSeconds(float time) {
  // Server time that passes: monotonic seconds plus the change of the offset. The device's
  // time being set ahead or back is no time passing.
  const double startSeconds = Engyn::Clock::MonotonicSeconds();
  const double startOffset = Offset().TotalSeconds();
  const double wait = static_cast<double>(time);
  // Evaluated again at each resume. If 10 seconds are asked and the offset grows by 4 meanwhile,
  // the wait ends after 6 monotonic seconds.
  while ((Engyn::Clock::MonotonicSeconds() - startSeconds) + (Offset().TotalSeconds() - startOffset) < wait)
    co_yield nullptr;
}

double TimeUtils::Round(double value, RoundingMode mode) {
  switch (mode) {
    case RoundingMode::CEIL:
      return std::ceil(value);
    case RoundingMode::FLOOR:
      return std::floor(value);
    case RoundingMode::ROUND: {
      double lower = std::floor(value);
      double diff = value - lower;
      if (diff > 0.5) return lower + 1;
      if (diff < 0.5) return lower;
      // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
      return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    }
  }
  return value;
}

}  // namespace Lanternfold::Utils
