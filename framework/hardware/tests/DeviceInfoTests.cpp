/*
 * Checks when a device info reads its facts: screen size and safe area are taken once and then
 * kept, while the total memory is asked of the current app at every read. Each test puts its own
 * host or app in place before it builds the reader, since the facts come from there.
 */
#include <gtest/gtest.h>

#include "framework/hardware/EngynDeviceInfo.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using Lanternfold::Hardware::EngynDeviceInfo;

TEST(EngynDeviceInfo, ReadsTheScreenOnceAndKeepsIt) {
  Engyn::HeadlessOptions options;
  options.screen = {1080, 2340, 420.f, Engyn::Rect(0.f, 0.f, 1080.f, 2240.f)};
  Engyn::HeadlessHost host(options);
  EngynDeviceInfo info;
  EXPECT_EQ(info.ScreenSize(), Engyn::Vector2(1080.f, 2340.f));
  EXPECT_EQ(info.SafeAreaRectSize(), Engyn::Rect(0.f, 0.f, 1080.f, 2240.f));

  Engyn::Screen::SetResolution(2340, 1080);
  Engyn::Screen::ClearSafeArea();
  EXPECT_EQ(info.ScreenSize(), Engyn::Vector2(1080.f, 2340.f));
  EXPECT_EQ(info.SafeAreaRectSize(), Engyn::Rect(0.f, 0.f, 1080.f, 2240.f));
  // A new reader sees the screen as it is now.
  EXPECT_EQ(EngynDeviceInfo().SafeAreaRectSize(), Engyn::Rect(0.f, 0.f, 2340.f, 1080.f));
}

TEST(EngynDeviceInfo, TheTotalMemoryIsTheAppsPhysicalMemoryAtEveryRead) {
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  EngynDeviceInfo info;
  auto memory = info.MemoryInfo();
  ASSERT_TRUE(memory);
  // Zero must come through as zero, and 1 << 40 does not fit in 32 bits, so a narrowing on the way
  // would show.
  for (uint64_t bytes : {uint64_t{650'932'736}, uint64_t{0}, uint64_t{1} << 40}) {
    Engyn::App::Current().SetPhysicalMemoryBytes(bytes);
    EXPECT_EQ(memory->TotalMemory(), bytes);
  }
}

}  // namespace
