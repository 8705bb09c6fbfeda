#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "platform/engyn/core/Clock.hpp"

namespace {

using Engyn::Clock;
using Engyn::IClock;

const IClock& ClockOf(const IClock& c) { return c; }
const IClock& ClockOf(const std::shared_ptr<const IClock>& c) { return *c; }

// The clock handed out stays alive while it is held, even after it has been replaced.
TEST(Clock, CurrentKeepsTheClockAliveAcrossAReplacement) {
  auto fake = std::make_shared<Engyn::FakeClock>(12345);
  auto previous = Clock::Set(fake);
  auto&& held = Clock::Current();
  Clock::Set(previous);
  fake.reset();
  EXPECT_EQ(ClockOf(held).UtcNowTicks(), 12345);
  EXPECT_TRUE((std::is_same_v<decltype(Clock::Current()), std::shared_ptr<const IClock>>));
}

}  // namespace
