#pragma once
#include <compare>
#include <cstdint>
#include <string_view>

namespace Lanternfold::Utils {

// A signed duration in 100 ns ticks. Components (Days, Hours ...) truncate toward zero and
// keep the sign; the Total forms are fractional.
class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : _ticks(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : _ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick. NaN is an ArgumentError, a value out of range an OverflowError.
  static TimeSpan FromDays(double value) { return FromUnits(value, TicksPerDay); }
  static TimeSpan FromHours(double value) { return FromUnits(value, TicksPerHour); }
  static TimeSpan FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
  static TimeSpan FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
  static TimeSpan FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }

  // The standard text form "[-][d.]hh:mm[:ss[.fffffff]]" (hours 0-23, minutes and seconds 0-59, up to
  // seven fraction digits), spaces around it allowed. FormatError ("String '<text>' was not recognized
  // as a valid TimeSpan.") otherwise, OverflowError past the range.
  static TimeSpan Parse(std::string_view text);

  constexpr int64_t Ticks() const { return _ticks; }
  constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ticks + o._ticks); }
  constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ticks - o._ticks); }
  constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
  constexpr TimeSpan& operator+=(TimeSpan o) {
    _ticks += o._ticks;
    return *this;
  }
  constexpr TimeSpan& operator-=(TimeSpan o) {
    _ticks -= o._ticks;
    return *this;
  }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan FromUnits(double value, int64_t ticksPerUnit);
  int64_t _ticks = 0;
};

}  // namespace Lanternfold::Utils
