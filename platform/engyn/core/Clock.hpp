#pragma once
#include <chrono>
#include <cstdint>
#include <memory>

namespace Engyn {

// The device clock. Ticks are 100 ns units since 0001-01-01 UTC, as stored dates use them.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual int64_t UtcNowTicks() const = 0;
  // Monotonic seconds for frame timing; never goes backwards.
  virtual double MonotonicSeconds() const = 0;
};

class Clock {
 public:
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMillisecond = 10'000;
  // Ticks of 1970-01-01T00:00:00Z.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  static int64_t UtcNowTicks() { return Current()->UtcNowTicks(); }
  static double UtcNowUnixSeconds() {
    return static_cast<double>(UtcNowTicks() - UnixEpochTicks) / TicksPerSecond;
  }
  static std::chrono::system_clock::time_point UtcNow();
  static double MonotonicSeconds() { return Current()->MonotonicSeconds(); }

  // The device clock; the handle keeps it alive when it is replaced meanwhile.
  static std::shared_ptr<const IClock> Current();
  // Replaces the device clock (tests); nullptr restores the system clock. Returns the previous one.
  static std::shared_ptr<IClock> Set(std::shared_ptr<IClock> clock);
};

// A clock that moves only when told to.
class FakeClock final : public IClock {
 public:
  explicit FakeClock(int64_t utcTicks = Clock::UnixEpochTicks + 1'767'225'600LL * Clock::TicksPerSecond)
      : _ticks(utcTicks) {}
  int64_t UtcNowTicks() const override { return _ticks; }
  double MonotonicSeconds() const override { return _mono; }
  void Advance(double seconds) {
    _ticks += static_cast<int64_t>(seconds * Clock::TicksPerSecond);
    _mono += seconds;
  }
  // Moves the wall clock alone (a day change, a clock set back).
  void AdvanceWall(double seconds) { _ticks += static_cast<int64_t>(seconds * Clock::TicksPerSecond); }
  void SetUtcTicks(int64_t ticks) { _ticks = ticks; }

 private:
  int64_t _ticks;
  double _mono = 0;
};

}  // namespace Engyn
