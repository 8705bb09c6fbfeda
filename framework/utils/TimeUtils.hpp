#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/utils/DateTime.hpp"
#include "framework/utils/SynchronizedEvent.hpp"
#include "framework/utils/TimeSpan.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Utils {

// Server time: the device's UTC clock (Engyn::Clock, which tests replace with a fake) plus
// the offset the login learns from the back end; timestamps are seconds since 1970-01-01 UTC.
// Also conversions between timestamps and dates, and duration texts for count-downs.
// Main thread, except subscribing to OffsetChanged.
class TimeUtils {
 public:
  enum class TimeType : int32_t { DAY = 0, HOUR = 1, MIN = 2, SEC = 3 };
  enum class RoundingMode : int32_t { CEIL = 0, ROUND = 1, FLOOR = 2 };
  // Takes the change of the offset (new minus old).
  using OffsetChangeDelegate = Engyn::Action<TimeSpan>;

  // Unit words of duration texts, set by the localisation whenever a language is loaded.
  static inline std::string DayLocalized;
  static inline std::string DaysLocalized;
  static inline std::string HourLocalized;
  static inline std::string MinLocalized;
  static inline std::string SecLocalized;

  static constexpr std::array<TimeType, 4> kStandardTimeType = {TimeType::DAY, TimeType::HOUR, TimeType::MIN,
                                                                TimeType::SEC};
  static inline const DateTime Epoch{Engyn::Clock::UnixEpochTicks, DateTimeKind::Utc};
  static constexpr int SecondsInADay = 86400;

  static SynchronizedEvent<TimeSpan>& OffsetChanged();

  static TimeSpan Offset();
  // A different value is stored, then OffsetChanged is raised with the change; the same does nothing.
  static void SetOffset(TimeSpan offset);

  // UTC now plus the offset, as UTC.
  static DateTime Now();
  static int64_t Timestamp() { return GetTimestamp(Now()); }
  static double TimestampDouble() { return GetTimestampDouble(Now()); }
  static int64_t TimestampMilliseconds() { return GetTimestampMilliseconds(Now()); }
  static int64_t SecondsOffset() { return GetTimestamp(Offset()); }

  // Whole seconds (milliseconds), truncated toward zero; the date's mark is not looked at.
  static int64_t GetTimestamp(TimeSpan span) { return span.Ticks() / TimeSpan::TicksPerSecond; }
  static int64_t GetTimestamp(const DateTime& dt) { return GetTimestamp(dt - Epoch); }
  static double GetTimestampDouble(const DateTime& dt) { return (dt - Epoch).TotalSeconds(); }
  static int64_t GetTimestampMilliseconds(const DateTime& dt) {
    return (dt - Epoch).Ticks() / TimeSpan::TicksPerMillisecond;
  }

  // Epoch plus `ts` seconds, as UTC (OutOfRangeError past the dates a DateTime holds).
  static DateTime GetDateTime(int64_t ts);
  static DateTime ToUtcDateTime(int64_t ts) { return GetDateTime(ts); }
  // Epoch plus `timestamp` seconds, in the device's local time.
  static DateTime GetTime(double timestamp);
  static DateTime ToDateTime(int32_t timestamp) { return ToDateTime(static_cast<int64_t>(timestamp)); }
  static DateTime ToDateTime(int64_t timestamp);

  // Seconds from the time of day of `currentDay` to the end of `amountOfDays` days counted
  // from its midnight.
  static int GetSecondsUntilDay(const DateTime& currentDay, int amountOfDays);

  // The standard duration text: days, hours, minutes, seconds, at most two units, floored.
  static std::string FormatTime(float time, bool separateNumberAndUnit = true);
  template <class I>
  requires std::is_integral_v<I>
  static std::string FormatTime(I timeInSeconds, bool separateNumberAndUnit = true) {
    return FormatTime(static_cast<float>(timeInSeconds), separateNumberAndUnit);
  }
  static std::string FormatTime(double time, bool separateNumberAndUnit = true) {
    return FormatTime(static_cast<float>(time), separateNumberAndUnit);
  }
  // `formatString` with the span's days, hours, minutes and seconds as {0} to {3}.
  static std::string FormatTime(TimeSpan ts, std::string_view formatString);

  // The units in order as "<number> <word>" separated by spaces; leading zero units are
  // skipped except the last, which is always written, rounded by `roundingMode`; at most
  // `maxTypesToShow` units (0 or less: all).
  static std::string GetLocalizedTimeWithTypes(TimeSpan ts, std::span<const TimeType> typesTimeFormat,
                                               int maxTypesToShow = 0,
                                               RoundingMode roundingMode = RoundingMode::FLOOR,
                                               bool separateNumberAndUnit = true);
  static TimeSpan GetRoundingCorrection(TimeSpan ts, TimeType timeType, RoundingMode roundingMode);
  // ROUND takes halves to the even number.
  static double Round(double value, RoundingMode mode);

  // A routine that waits `time` seconds of server time: a change of Offset during the wait
  // lengthens or shortens it; the passing time is measured on the monotonic clock, so the
  // device's time being set does not. Ends at its first step when no time is asked.
  static Engyn::Routine WaitForRealSeconds(float time);
};

}  // namespace Lanternfold::Utils
