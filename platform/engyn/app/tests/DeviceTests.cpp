// Haptics through the null backend, and the device's memory.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Haptics.hpp"

namespace {

using namespace Engyn;

TEST(Haptics, TheNullBackendRecordsImpactsWhileEnabled) {
  int frame = 7;
  // The backend asks this callback for the frame, so each recorded impact carries the 7.
  auto backend = std::make_shared<NullHapticsBackend>([&] { return frame; });
  auto previous = Haptics::SetBackend(backend);
  struct Case {
    bool enabled;
    void (*impact)();
    size_t recorded;
    HapticStrength strength;
  };
  const Case cases[] = {
      {true, &Haptics::LightImpact, 1, HapticStrength::Light},
      {true, &Haptics::HeavyImpact, 1, HapticStrength::Heavy},
      {false, &Haptics::LightImpact, 0, HapticStrength::Light},
  };
  for (const Case& c : cases) {
    // The cases share one backend. Without clearing, the second would find two records, with the
    // Light one still first.
    backend->Clear();
    Haptics::SetEnabled(c.enabled);
    c.impact();
    ASSERT_EQ(Haptics::Recorded().size(), c.recorded);
    if (c.recorded) {
      EXPECT_EQ(Haptics::Recorded()[0].strength, c.strength);
      EXPECT_EQ(Haptics::Recorded()[0].frame, 7);
    }
  }
  // Enabled again first, so that the absent backend, not the switch, is why nothing is recorded.
  Haptics::SetEnabled(true);
  Haptics::SetBackend(nullptr);  // as on the desktop: nothing happens
  Haptics::LightImpact();
  EXPECT_TRUE(Haptics::Recorded().empty());
  Haptics::SetBackend(previous);
}

TEST(App, PhysicalMemory) {
  App desktop;
  // The amount differs by machine, so the check is a lower bound: 1 << 20 is one MiB.
  EXPECT_GT(desktop.PhysicalMemoryBytes(), uint64_t{1} << 20) << "this machine's";
  auto headless = App::Headless(std::filesystem::temp_directory_path());
  // A headless app reports a fixed 4 GiB, 4294967296 bytes. The shift needs the 64-bit type, as
  // the result does not fit in 32 bits.
  EXPECT_EQ(headless->PhysicalMemoryBytes(), uint64_t{4} << 30);
  headless->SetPhysicalMemoryBytes(1234);
  EXPECT_EQ(headless->PhysicalMemoryBytes(), 1234u);
}

}  // namespace
