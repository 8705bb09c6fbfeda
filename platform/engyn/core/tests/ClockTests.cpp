#include <gtest/gtest.h>

#include <memory>

#include "platform/engyn/core/Clock.hpp"

namespace {

using Engyn::Clock;
using Engyn::IClock;

// The clock handed out stays alive while it is held, even after it has been replaced.
TEST(Clock, CurrentKeepsTheClockAliveAcrossAReplacement) {
  auto fake = std::make_shared<Engyn::FakeClock>(12345);
  auto previous = Clock::Set(fake);
  std::shared_ptr<const IClock> held = Clock::Current();
  Clock::Set(previous);
  fake.reset();
  EXPECT_EQ(held->UtcNowTicks(), 12345);
}

}  // namespace
