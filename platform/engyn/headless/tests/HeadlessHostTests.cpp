#include <gtest/gtest.h>

#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace Engyn;

TEST(HeadlessHost, TimeFollowsTheStepsWithTheCapAndTheScale) {
  HeadlessHost host;
  struct Frame {
    double dt;
    float scale;
    float delta, unscaled;
  } frames[] = {
      {0.1, 1.f, 0.1f, 0.1f}, {2.0, 1.f, 1.f / 3.f, 2.f},  // a long frame moves the game 1/3 s at most
      {0.1, 2.f, 0.2f, 0.1f}, {0.1, 0.f, 0.f, 0.1f},
      {-1.0, 1.f, 0.f, 0.f},  // a clock step back is no time
  };
  float time = 0, unscaledTime = 0;
  int n = 0;
  for (const auto& f : frames) {
    Time::SetTimeScale(f.scale);
    host.Step(f.dt);
    time += f.delta;
    unscaledTime += f.unscaled;
    ++n;
    SCOPED_TRACE(n);
    EXPECT_FLOAT_EQ(Time::deltaTime(), f.delta);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), f.unscaled);
    EXPECT_FLOAT_EQ(Time::time(), time);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), unscaledTime);
    EXPECT_EQ(Time::frameCount(), n);
  }
  // The smoothed step is the mean of the last 8 scaled steps.
  Time::SetTimeScale(1.f);
  host.StepFrames(8, 0.05);
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.05f);
  host.StepFrames(4, 0.25);
  EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.15f);
}

TEST(HeadlessHost, OwnsTheClockAndTheLogWhileItLives) {
  int64_t ticks;
  {
    HeadlessHost host;
    ticks = Clock::UtcNowTicks();
    host.StepFrames(3, 0.5);
    EXPECT_EQ(Clock::UtcNowTicks() - ticks, 15'000'000);
    EXPECT_DOUBLE_EQ(host.Clock().MonotonicSeconds(), 1.5);

    int frames = 0;
    EXPECT_TRUE(host.StepUntil([&] { return ++frames == 3; }, 10));
    EXPECT_EQ(frames, 3);  // checked before the first frame, then after each
    EXPECT_FALSE(host.StepUntil([] { return false; }, 4));
    EXPECT_EQ(Time::frameCount(), 3 + 2 + 4);

    Debug::LogWarning("low on letters");
    EXPECT_TRUE(host.Log().Contains(LogType::Warning, "low on letters"));
    EXPECT_EQ(host.Log().Count(LogType::Error), 0u);
  }
  EXPECT_NE(Clock::UtcNowTicks() - ticks, 15'000'000);  // the system clock is back
}

}  // namespace
