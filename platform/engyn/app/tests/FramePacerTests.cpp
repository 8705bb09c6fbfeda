#include <gtest/gtest.h>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FramePacer.hpp"

namespace Engyn {
namespace {

// A loop whose frames take `work` seconds on a fake clock; the waits it is told, in order.
std::vector<double> Waits(int frameRate, double work, int frames) {
  FramePacer pacer;
  double now = 0.0;
  std::vector<double> waits;
  for (int i = 0; i < frames; ++i) {
    now += work;
    double wait = pacer.WaitAfterFrame(now, frameRate);
    waits.push_back(wait);
    now += wait;
  }
  return waits;
}

TEST(FramePacer, FramesStartOnePeriodApartAtTheRate) {
  struct Case {
    int rate;
    double period;
  } cases[] = {{30, 1.0 / 30}, {60, 1.0 / 60}, {0, 1.0 / 60}, {-1, 1.0 / 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_DOUBLE_EQ(FramePacer::Period(c.rate), c.period);
    auto waits = Waits(c.rate, 0.004, 5);
    // After the first frame each wait fills the period up to the frame's work.
    for (size_t i = 1; i < waits.size(); ++i) EXPECT_NEAR(waits[i], c.period - 0.004, 1e-9);
  }
}

TEST(FramePacer, ASlowFrameIsNotMadeUpWithABurst) {
  FramePacer pacer;
  double now = 0.0;
  pacer.WaitAfterFrame(now, 60);
  now += 0.5;  // one frame took half a second
  EXPECT_EQ(pacer.WaitAfterFrame(now, 60), 0.0);
  now += 0.001;
  EXPECT_NEAR(pacer.WaitAfterFrame(now, 60), 1.0 / 60 - 0.001, 1e-9);
}

TEST(FramePacer, ARateChangeAppliesFromTheNextFrame) {
  FramePacer pacer;
  double now = 0.0;
  now += pacer.WaitAfterFrame(now, 30);
  EXPECT_NEAR(pacer.WaitAfterFrame(now, 30), 1.0 / 30, 1e-9);
  now += 1.0 / 30;
  EXPECT_NEAR(pacer.WaitAfterFrame(now, 60), 1.0 / 60, 1e-9);
}

TEST(FramePacer, TheAppsTargetFrameRateStartsAtTheHostDefault) {
  auto app = App::Headless(std::filesystem::temp_directory_path());
  EXPECT_LE(app->TargetFrameRate(), 0);
  app->SetTargetFrameRate(30);
  EXPECT_EQ(app->TargetFrameRate(), 30);
}

}  // namespace
}  // namespace Engyn
