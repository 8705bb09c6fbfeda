/*
 * Checks clock offset, timestamp and date conversion, duration text, Timer waits, key timestamps
 * and TimeSpan parsing. The offset, the unit labels and the OffsetChanged handlers are static
 * state of TimeUtils, so the fixture sets the labels before a test and resets the offset and
 * handlers after it. Device time comes from a fake clock that moves only when a test advances it,
 * which lets expected values be written as exact numbers. The time zone is process-wide too and is
 * changed only through guards that restore it at the end of their scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/GameTime.hpp"
#include "framework/utils/SimulateableUtils.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/Timer.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using namespace Lanternfold::Utils;
using TimeType = TimeUtils::TimeType;
using RoundingMode = TimeUtils::RoundingMode;

struct TimeUtilsTest : ::testing::Test {
  // Must stay above clockScope: members are initialised in declaration order, and the scope is
  // built from this pointer.
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock clockScope{clock};
  TimeUtilsTest() {
    TimeUtils::DayLocalized = "day";
    TimeUtils::DaysLocalized = "days";
    TimeUtils::HourLocalized = "h";
    TimeUtils::MinLocalized = "min";
    TimeUtils::SecLocalized = "s";
  }
  // Handlers are cleared before the offset is reset because setting it reports a change. A handler
  // left by a test may hold references to locals of the test body, which are gone by now.
  ~TimeUtilsTest() override {
    TimeUtils::OffsetChanged().Clear();
    TimeUtils::SetOffset(TimeSpan::Zero());
    TimeUtils::OffsetChanged().Clear();
  }
  // Device time without the server offset. The integer division drops the fraction of a second, so
  // tests that advance by part of a second add that part themselves.
  int64_t DeviceUnixSeconds() const {
    return (clock->UtcNowTicks() - Engyn::Clock::UnixEpochTicks) / Engyn::Clock::TicksPerSecond;
  }
};

// Sets the process time zone for one test (POSIX rule strings need no zone database).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // The value is copied because the pointer from getenv may not survive the setenv below. An
    // empty _old records that TZ was not set at all, which the destructor restores with unsetenv
    // instead of an empty string.
    if (const char* old = std::getenv("TZ")) _old = old;
    setenv("TZ", tz, 1);
    // The C library keeps its own zone data, and tzset makes it read the changed variable again.
    tzset();
  }
  ~ScopedTimeZone() {
    if (_old)
      setenv("TZ", _old->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> _old;
};

TEST_F(TimeUtilsTest, OffsetMovesServerTimeAndReportsChanges) {
  std::vector<int64_t> changes;
  // The handler receives the difference from the previous offset, not the new offset: 0 to 90
  // gives 90, then 90 to 30 gives -60.
  TimeUtils::OffsetChanged() += [&](TimeSpan change) { changes.push_back(TimeUtils::GetTimestamp(change)); };

  TimeUtils::SetOffset(TimeSpan::FromSeconds(90));
  EXPECT_EQ(TimeUtils::Timestamp(), DeviceUnixSeconds() + 90);
  EXPECT_EQ(TimeUtils::SecondsOffset(), 90);
  TimeUtils::SetOffset(TimeSpan::FromSeconds(90));  // the same value: nothing
  TimeUtils::SetOffset(TimeSpan::FromSeconds(30));
  EXPECT_EQ(changes, (std::vector<int64_t>{90, -60}));

  // The offset is now 30 s and the wall clock gains 1.25 s. DeviceUnixSeconds counts the whole
  // second, so only the remaining 250 ms are added by hand.
  clock->AdvanceWall(1.25);
  EXPECT_EQ(TimeUtils::TimestampMilliseconds(), (DeviceUnixSeconds() + 30) * 1000 + 250);
  EXPECT_DOUBLE_EQ(TimeUtils::TimestampDouble() - static_cast<double>(TimeUtils::Timestamp()), 0.25);
  EXPECT_EQ(TimeUtils::Now().Kind(), DateTimeKind::Utc);
}

TEST_F(TimeUtilsTest, ConversionsBetweenTimestampsAndDates) {
  DateTime epoch = TimeUtils::GetDateTime(0);
  EXPECT_EQ(epoch.Year(), 1970);
  EXPECT_EQ(epoch.Month(), 1);
  EXPECT_EQ(epoch.Day(), 1);
  EXPECT_EQ(epoch.Hour(), 0);
  EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);

  // Before the epoch: negative, truncated toward zero.
  EXPECT_EQ(TimeUtils::GetTimestamp(TimeUtils::Epoch - TimeSpan::FromSeconds(1.5)), -1);
  EXPECT_EQ(TimeUtils::GetTimestampMilliseconds(TimeUtils::Epoch - TimeSpan::FromSeconds(1.5)), -1500);

  // A leap day, so a conversion that miscounts February lands on another date. Both directions are
  // checked against the same number.
  DateTime d(2024, 2, 29, 13, 45, 30, DateTimeKind::Utc);
  EXPECT_EQ(TimeUtils::GetTimestamp(d), 1709214330);
  EXPECT_EQ(TimeUtils::GetDateTime(1709214330), d);
  EXPECT_EQ(TimeUtils::ToUtcDateTime(1709214330).Minute(), 45);
  // That many seconds lie far beyond the last representable date, so the call has to throw instead
  // of wrapping around.
  EXPECT_THROW(TimeUtils::GetDateTime(INT64_MAX), Engyn::OutOfRangeError);

  {
    // POSIX rules count hours west of Greenwich as positive, so JST-9 is nine hours ahead of UTC.
    // Timestamp 0 therefore reads 09:00 and timestamp 3600 reads 10:00.
    ScopedTimeZone tokyo("JST-9");
    DateTime local = TimeUtils::GetTime(0);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Hour(), 9);
    EXPECT_EQ(local.ToUniversalTime(), epoch);
    EXPECT_EQ(TimeUtils::ToDateTime(int32_t{3600}).Hour(), 10);
    EXPECT_EQ(TimeUtils::GetTime(1.5).Millisecond(), 500);
  }

  DateTime tenOClock(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc);
  // Counts to a midnight, not over whole days: from 10:00 the next one is 14 h away, and the one
  // after that adds 86400 s.
  EXPECT_EQ(TimeUtils::GetSecondsUntilDay(tenOClock, 1), 14 * 3600);
  EXPECT_EQ(TimeUtils::GetSecondsUntilDay(tenOClock, 2), 14 * 3600 + TimeUtils::SecondsInADay);
}

// A fixed zone replaces the device's for both conversions while its guard lives, whatever TZ says.
TEST(DateTimeTest, AFixedLocalOffsetDrivesBothConversions) {
  ScopedTimeZone device("JST-9");
  const DateTime utc(2026, 3, 1, 2, 30, 0, DateTimeKind::Utc);
  struct Case {
    int64_t offset;
    int day, hour;
  };
  // At -5 h, 02:30 on 1 March becomes 21:30 on 28 February, crossing both a day and a month. At +9
  // h it becomes 11:30 on the same day.
  for (const Case& c : {Case{-5 * 3600, 28, 21}, Case{9 * 3600, 1, 11}}) {
    SCOPED_TRACE(c.offset);
    ScopedLocalOffset zone(c.offset);
    DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.Day(), c.day);
    EXPECT_EQ(local.Hour(), c.hour);
    EXPECT_EQ(local.Minute(), 30);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // A date of unspecified kind is read as local time, so the offset is subtracted: at -5 h,
    // 02:30 becomes 07:30 UTC.
    EXPECT_EQ(DateTime(2026, 3, 1, 2, 30, 0, DateTimeKind::Unspecified).ToUniversalTime().Ticks(),
              utc.Ticks() - c.offset * TimeSpan::TicksPerSecond);
  }
  EXPECT_EQ(utc.ToLocalTime().Hour(), 11) << "the device zone again";
}

TEST_F(TimeUtilsTest, StandardDurationText) {
  struct Case {
    float seconds;
    bool separate;
    const char* text;
  };
  // Zero units are skipped only before the first unit written, which is why 86400 gives "1 day 0
  // h". The 5 s left over from 3725 are dropped as a third unit.
  const Case cases[] = {
      {3725, true, "1 h 2 min"},                     // leading zero day skipped; two units at most
      {59, true, "59 s"},         {0, true, "0 s"},  // the last unit is always written
      {86400, true, "1 day 0 h"}, {2 * 86400 + 3600 + 60, true, "2 days 1 h"},
      {3725, false, "1h 2min"},   {59.9996f, true, "1 min 0 s"},  // rounded to the millisecond first
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeUtils::FormatTime(c.seconds, c.separate), c.text) << c.seconds;
  }
  EXPECT_EQ(TimeUtils::FormatTime(int64_t{3725}), "1 h 2 min");
  EXPECT_EQ(TimeUtils::FormatTime(3725), "1 h 2 min");
}

TEST_F(TimeUtilsTest, DurationTextWithUnitsLimitsAndRounding) {
  // The cases below hold spans, which do not own their elements, so these arrays must outlive the
  // table.
  const TimeType minSec[] = {TimeType::MIN, TimeType::SEC};
  const TimeType min[] = {TimeType::MIN};
  const TimeType sec[] = {TimeType::SEC};
  const TimeType hourMinSec[] = {TimeType::HOUR, TimeType::MIN, TimeType::SEC};
  struct Case {
    double seconds;
    std::span<const TimeType> types;
    // Zero means no limit on the number of units.
    int max;
    RoundingMode mode;
    const char* text;
  };
  // Rounding applies to the last requested unit: 89.5 s is about 1.49 min, giving 1 with ROUND and
  // 2 with CEIL. ROUND sends ties to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
  const Case cases[] = {
      {90, minSec, 0, RoundingMode::CEIL, "1 min 30 s"},
      {89.5, min, 0, RoundingMode::ROUND, "1 min"},
      {2.5, sec, 0, RoundingMode::ROUND, "2 s"},
      {3.5, sec, 0, RoundingMode::ROUND, "4 s"},
      {89.5, min, 0, RoundingMode::CEIL, "2 min"},
      // The limit stops before the last unit: the units shown are not rounded.
      {3599.9, hourMinSec, 1, RoundingMode::CEIL, "59 min"},
      {3599.9, hourMinSec, 0, RoundingMode::CEIL, "59 min 0 s"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeUtils::GetLocalizedTimeWithTypes(TimeSpan::FromSeconds(c.seconds), c.types, c.max, c.mode),
              c.text)
        << c.seconds << " " << c.text;
  }
  EXPECT_EQ(TimeUtils::Round(-2.5, RoundingMode::ROUND), -2);
  EXPECT_EQ(TimeUtils::Round(-3.5, RoundingMode::ROUND), -4);
  // A mode outside the enum leaves the value as it is, and an unknown unit below yields no
  // correction.
  EXPECT_EQ(TimeUtils::Round(2.25, static_cast<RoundingMode>(7)), 2.25);
  EXPECT_EQ(TimeUtils::GetRoundingCorrection(TimeSpan::FromSeconds(5), static_cast<TimeType>(9),
                                             RoundingMode::CEIL),
            TimeSpan::Zero());
  EXPECT_EQ(TimeUtils::FormatTime(TimeSpan(1, 2, 3, 4), "{0}d {1:00}:{2:00}:{3:00}"), "1d 02:03:04");
}

TEST(TimerTest, WaitsOnTheGivenClock) {
  auto clock = std::make_shared<GameTime>();
  clock->SetScale(0.5f);
  Timer timer(clock);
  timer.Wait(2.f);
  clock->Update(2.f);  // 1 s of scaled time
  EXPECT_TRUE(timer.IsWaiting());
  EXPECT_FLOAT_EQ(timer.DeltaNormalized(), 0.5f);
  timer.SetIgnoreTimeScale(true);  // the same wait read on unscaled time: start 0, now 2
  EXPECT_TRUE(timer.IsFinished());
  timer.SetIgnoreTimeScale(false);
  // Scaled time reaches 3 s on a 2 s wait. The ratio would be 1.5, so the result of 1 shows that
  // it is capped.
  clock->Update(4.f);
  EXPECT_TRUE(timer.IsFinished());
  EXPECT_FLOAT_EQ(timer.DeltaNormalized(), 1.f);
  timer.Cancel();
  EXPECT_FALSE(timer.IsWaiting());
  EXPECT_FALSE(timer.IsFinished());

  // A wait of no duration: 1 once finished, 0 while canceled; never a division by zero.
  timer.Wait(0.f);
  EXPECT_EQ(timer.DeltaNormalized(), 1.f);
  timer.Cancel();
  EXPECT_EQ(timer.DeltaNormalized(), 0.f);
}

struct Sim final : ISimulateable {
  int64_t key;
  explicit Sim(int64_t k) : key(k) {}
  void Simulate(int64_t) override {}
  int64_t KeyTimestamp() const override { return key; }
};

TEST(SimulateableUtilsTest, SmallestNonZeroKey) {
  // A key of 0 counts as having no key, so it loses to 20 although it is smaller. It is the result
  // only when no other key exists, as with an empty list.
  auto list = [](std::initializer_list<int64_t> keys) {
    std::vector<std::shared_ptr<ISimulateable>> v;
    for (int64_t k : keys) v.push_back(std::make_shared<Sim>(k));
    return v;
  };
  EXPECT_EQ(SimulateableUtils::KeyTimestamp(list({0, 50, 20})), 20);
  EXPECT_EQ(SimulateableUtils::KeyTimestamp(list({0, 0})), 0);
  EXPECT_EQ(SimulateableUtils::KeyTimestamp(list({})), 0);
}

}  // namespace

namespace {

TEST(TimeSpanParse, TheStandardFormAndItsFaults) {
  using Lanternfold::Utils::TimeSpan;
  struct Case {
    const char* text;
    int64_t ticks;
  };
  // One tick is 100 ns, so 1.5 s is 15,000,000 ticks and the seventh decimal is the smallest step.
  // Outer spaces are ignored, a number before the first dot counts days, and the minus sign
  // negates the whole span.
  for (const Case& c :
       {Case{"08:00", 8 * TimeSpan::TicksPerHour},
        Case{" 8:05 ", 8 * TimeSpan::TicksPerHour + 5 * TimeSpan::TicksPerMinute},
        Case{"23:59:59", TimeSpan::TicksPerDay - TimeSpan::TicksPerSecond},
        Case{"1.02:03", TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute},
        Case{"00:00:01.5", 15'000'000}, Case{"00:00:00.0000001", 1},
        Case{"-01:00", -TimeSpan::TicksPerHour}}) {
    EXPECT_EQ(TimeSpan::Parse(c.text).Ticks(), c.ticks) << c.text;
  }
  // Hours stop at 23 and minutes and seconds at 59, even without a day part. A lone number is
  // refused, and so is an eighth decimal.
  for (const char* bad : {"", "8", "24:00", "08:60", "08:00:60", "08:00:00.12345678", "08:", "a.08:00",
                          "08:00x", "08-00", ".08:00", "1.:00"}) {
    try {
      TimeSpan::Parse(bad);
      ADD_FAILURE() << bad;
    } catch (const Engyn::FormatError& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("String '") + bad + "' was not recognized as a valid TimeSpan.");
    }
  }
  // This text has the right form but too many days, so it raises a different error from the
  // malformed ones.
  EXPECT_THROW(TimeSpan::Parse("99999999999999999999.00:00"), Engyn::OverflowError);
}

}  // namespace
