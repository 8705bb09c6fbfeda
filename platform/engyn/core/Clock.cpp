/*
 * Supplies the process-wide clock and converts between its 100 ns ticks and system_clock time.
 * Readers and Set use atomic operations on one shared slot, so a clock can be swapped while other
 * threads read it.
 */
#include "platform/engyn/core/Clock.hpp"

#include <atomic>

namespace Engyn {

namespace {
class SystemClock final : public IClock {
 public:
  int64_t UtcNowTicks() const override {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // One second is 1,000,000,000 ns, which gives 10,000,000 ticks.
    return Clock::UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  }
  double MonotonicSeconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
};

std::shared_ptr<IClock>& Slot() {
  // The slot is never deleted, so static destructors can still read the clock at exit.
  static auto* slot = new std::shared_ptr<IClock>(std::make_shared<SystemClock>());
  return *slot;
}
}  // namespace

std::shared_ptr<const IClock> Clock::Current() {
  return std::atomic_load(&Slot());
}

std::shared_ptr<IClock> Clock::Set(std::shared_ptr<IClock> clock) {
  if (!clock) clock = std::make_shared<SystemClock>();
  return std::atomic_exchange(&Slot(), std::move(clock));
}

std::chrono::system_clock::time_point Clock::UtcNow() {
  int64_t ticks = UtcNowTicks() - UnixEpochTicks;
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(ticks * 100)));
}

}  // namespace Engyn
