#pragma once
#include <compare>
#include <cstdint>

#include "framework/utils/TimeSpan.hpp"

namespace Lanternfold::Utils {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date and time of day in 100 ns ticks since 0001-01-01 00:00:00, marked UTC, local or
// unspecified. Comparing and subtracting ignore the mark. Local means the device's time zone.
class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  // OutOfRangeError outside 0001-01-01 to 9999-12-31.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind);

  // The device clock (Engyn::Clock), in UTC and in local time.
  static DateTime UtcNow();
  static DateTime Now();

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr DateTimeKind Kind() const { return _kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(_ticks / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(_ticks / TimeSpan::TicksPerMillisecond % 1000); }
  // 0 = Sunday.
  int DayOfWeek() const { return static_cast<int>((_ticks / TimeSpan::TicksPerDay + 1) % 7); }
  TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
  // Midnight of the same day, same mark.
  DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::TicksPerDay, _kind); }

  // Unspecified counts as UTC here, and as local in ToUniversalTime.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  // Where local time comes from: the device zone's offset east of UTC, in seconds, at a UTC
  // instant (ticks). None (the default) reads the device zone; tests fix one with
  // ScopedLocalOffset. Returns the previous source.
  using LocalOffsetSource = int64_t (*)(int64_t utcTicks);
  static LocalOffsetSource SetLocalOffsetSource(LocalOffsetSource source);
  static int64_t LocalOffsetSeconds(int64_t utcTicks);

  DateTime Add(TimeSpan span) const { return DateTime(_ticks + span.Ticks(), _kind); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(_ticks - o._ticks); }
  bool operator==(const DateTime& o) const { return _ticks == o._ticks; }
  std::strong_ordering operator<=>(const DateTime& o) const { return _ticks <=> o._ticks; }

 private:
  void Civil(int& year, int& month, int& day) const;
  int64_t _ticks = 0;
  DateTimeKind _kind = DateTimeKind::Unspecified;
};

// A fixed local zone (seconds east of UTC) while it lives; the previous source afterwards.
class ScopedLocalOffset {
 public:
  explicit ScopedLocalOffset(int64_t secondsEastOfUtc);
  ~ScopedLocalOffset();
  ScopedLocalOffset(const ScopedLocalOffset&) = delete;
  ScopedLocalOffset& operator=(const ScopedLocalOffset&) = delete;

 private:
  DateTime::LocalOffsetSource _previousSource;
  int64_t _previousOffset;
};

}  // namespace Lanternfold::Utils
