/*
 * Converts between 100 ns tick counts and calendar dates, and between UTC and local time. Dates go
 * through a day number counted from 1970-01-01, which DaysTo1970 shifts to the origin of the
 * ticks. Local conversions ask LocalOffsetSeconds, which uses an installed source or else the
 * device zone. That source and the fixed offset are process-wide atomics, so a ScopedLocalOffset
 * changes local time for all threads while it lives.
 */
#include "framework/utils/DateTime.hpp"

#include <atomic>
#include <ctime>

#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

namespace {

constexpr int64_t DaysTo1970 = 719'162;  // 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as months 10 and 11 of the previous year, so the leap day falls at
  // the end of the counted year. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe
  // 135080, and 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Taking out the leap days that doe contains before dividing by 365 keeps the last day of a leap
  // year in its own year: day 146096 gives 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int64_t DateTicks(int year, int month, int day) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is tested before it indexes kDays, as the condition stops at the first part that is
  // true.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0)) {
    throw Engyn::OutOfRangeError("The year, month and day make no date between 0001-01-01 and 9999-12-31.");
  }
  return (DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysTo1970) *
         TimeSpan::TicksPerDay;
}

int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    throw Engyn::OutOfRangeError("The hour, minute, second or millisecond is out of range.");
  }
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

// The device time zone's offset from UTC, in seconds, at a UTC instant.
int64_t DeviceOffsetSeconds(int64_t utcTicks) {
  std::time_t t =
      static_cast<std::time_t>((utcTicks - Engyn::Clock::UnixEpochTicks) / TimeSpan::TicksPerSecond);
  std::tm local{};
  // A time the C library cannot convert gets offset 0, as if the zone were UTC.
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

std::atomic<DateTime::LocalOffsetSource> g_offsetSource{nullptr};
std::atomic<int64_t> g_fixedOffset{0};

int64_t FixedOffsetSeconds(int64_t) {
  return g_fixedOffset.load(std::memory_order_relaxed);
}

// Keeps a shifted time within the range the constructor accepts: near 0001-01-01 a zone west of
// UTC would make the ticks negative and the constructor throw.
int64_t Clamp(int64_t ticks) {
  return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

}  // namespace

DateTime::LocalOffsetSource DateTime::SetLocalOffsetSource(LocalOffsetSource source) {
  return g_offsetSource.exchange(source);
}

int64_t DateTime::LocalOffsetSeconds(int64_t utcTicks) {
  LocalOffsetSource source = g_offsetSource.load();
  return source ? source(utcTicks) : DeviceOffsetSeconds(utcTicks);
}

// Nested scopes must end in reverse order of creation, since each one puts back the source and
// offset it found.
ScopedLocalOffset::ScopedLocalOffset(int64_t secondsEastOfUtc)
    : _previousSource(DateTime::SetLocalOffsetSource(&FixedOffsetSeconds)),
      _previousOffset(g_fixedOffset.exchange(secondsEastOfUtc)) {}

ScopedLocalOffset::~ScopedLocalOffset() {
  g_fixedOffset.store(_previousOffset);
  DateTime::SetLocalOffsetSource(_previousSource);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
  if (ticks < 0 || ticks > MaxTicks)
    throw Engyn::OutOfRangeError("The ticks make no date between 0001-01-01 and 9999-12-31.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : _ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second, 0)), _kind(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : _ticks(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)), _kind(kind) {}

DateTime DateTime::UtcNow() {
  return DateTime(Clamp(Engyn::Clock::UtcNowTicks()), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
  return UtcNow().ToLocalTime();
}

void DateTime::Civil(int& year, int& month, int& day) const {
  CivilFromDays(_ticks / TimeSpan::TicksPerDay - DaysTo1970, year, month, day);
}

int DateTime::Year() const {
  int y, m, d;
  Civil(y, m, d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(y, m, d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(y, m, d);
  return d;
}

DateTime DateTime::ToLocalTime() const {
  if (_kind == DateTimeKind::Local) return *this;
  return DateTime(Clamp(_ticks + LocalOffsetSeconds(_ticks) * TimeSpan::TicksPerSecond), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (_kind == DateTimeKind::Utc) return *this;
  // The offset is known at UTC instants: guess from the local reading, then correct once.
  int64_t guess = _ticks - LocalOffsetSeconds(_ticks) * TimeSpan::TicksPerSecond;
  // Around a clock change the first offset can be the wrong one. With +1 h turning to +2 h at
  // 01:00 UTC, a local 01:30 is first looked up as 01:30 UTC and gets +2 h; the guess, 23:30 the
  // day before, gets +1 h, and the result is 00:30 UTC.
  int64_t utc = _ticks - LocalOffsetSeconds(guess) * TimeSpan::TicksPerSecond;
  return DateTime(Clamp(utc), DateTimeKind::Utc);
}

}  // namespace Lanternfold::Utils
