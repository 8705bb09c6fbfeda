/*
 * Checks when a MemoryWatcher runs its unloader on a memory warning and what it reports when it
 * does. The fixture joins the watcher to fakes for app events, device and tracker and to a
 * breadcrumb recorder, so a test only raises events and advances the fake clock. Load puts JSON
 * globals into the game's configuration and then raises the loaded event, which is when the
 * watcher takes up its settings; until then a warning does nothing. Results are read from the
 * unload count, the tracked events, the breadcrumb lines and the watcher's getters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/MemoryWatcher.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using namespace Lanternfold;

class RecordingBreadcrumbs final : public Engyn::Object, public Crash::IBreadcrumbManager {
 public:
  void Log(std::string_view info) override { lines.emplace_back(info); }
  std::vector<std::string> lines;
};

struct WatcherTest : ::testing::Test {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  // Members are built in declaration order, so the clock already exists here and is in place
  // before the watcher and the fakes are made.
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<RecordingBreadcrumbs> breadcrumbs = std::make_shared<RecordingBreadcrumbs>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<MemoryWatcher> watcher = std::make_shared<MemoryWatcher>();
  int unloads = 0;

  WatcherTest() {
    // The unloader only counts its calls, so unloads is the number of warnings that led to a
    // clean.
    watcher->SetUnloader([this] { ++unloads; });
    watcher->Start(events, breadcrumbs, device, game, tracker);
  }
  // The configuration's globals as JSON, then the game was loaded.
  void Load(const std::string& globals) {
    game->Config()->Init(Attributes::JsonAttrParser().ParseString(globals)->AsDic(), {}, {}, {}, {}, {}, {},
                         {}, nullptr, nullptr, nullptr, {}, {});
    events->TriggerGameWasLoaded();
  }
  void Wait(double seconds) { clock->AdvanceWall(seconds); }
};

TEST_F(WatcherTest, TwoWarningsWithinTheIntervalCleanOnce) {
  Load(R"({"memory_clean_enabled_on_memory_warning": true, "memory_clean_min_interval_seconds": 30})");
  events->TriggerMemoryWarning();
  // 29 seconds after the first clean is still inside the interval of 30, so this warning brings no
  // unload, event or breadcrumb. One more second makes exactly 30, which is enough: the bound is
  // inclusive.
  Wait(29);
  events->TriggerMemoryWarning();
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(tracker->Events.size(), 1u);
  Wait(1);
  events->TriggerMemoryWarning();
  EXPECT_EQ(unloads, 2);
  EXPECT_EQ(breadcrumbs->lines, (std::vector<std::string>{"Memory Clean Triggered. Reason: memory_warning",
                                                          "Memory Clean Triggered. Reason: memory_warning"}));
}

TEST_F(WatcherTest, NothingIsCleanedBeforeTheConfigurationIsReadNorAfterARestartUntilItIsReadAgain) {
  events->TriggerMemoryWarning();
  EXPECT_EQ(unloads, 0);
  Load(R"({"memory_clean_enabled_on_memory_warning": true, "memory_clean_min_interval_seconds": 600})");
  events->TriggerMemoryWarning();
  EXPECT_EQ(unloads, 1);

  // The restart turns the switch off at once, though the configuration still says true. Warnings
  // are ignored until the loaded event makes the watcher read it again.
  events->TriggerGameWillRestart();
  EXPECT_FALSE(watcher->CleanEnabledOnMemoryWarning());
  EXPECT_EQ(watcher->CleanMinInterval(), 600);  // kept over the restart
  events->TriggerMemoryWarning();
  EXPECT_EQ(unloads, 1);
  events->TriggerGameWasLoaded();
  // The restart forgot the last clean, so the interval does not hold this one back.
  events->TriggerMemoryWarning();
  EXPECT_EQ(unloads, 2);
  EXPECT_EQ(tracker->Events.size(), 2u);
}

TEST_F(WatcherTest, TheSwitchAndTheIntervalFloorOfOneSecond) {
  struct Case {
    const char* globals;
    bool enabled;
    int64_t interval;
  };
  // The cases share one watcher, so each Load must replace what the one before set: the third case
  // turns off the switch that the second turned on. A missing interval, 0 and -40 all give 1,
  // while 5 is taken as it is.
  for (const Case& c :
       {Case{"{}", false, 1}, Case{R"({"memory_clean_enabled_on_memory_warning": true})", true, 1},
        Case{R"({"memory_clean_enabled_on_memory_warning": false, "memory_clean_min_interval_seconds": 5})",
             false, 5},
        Case{R"({"memory_clean_enabled_on_memory_warning": true, "memory_clean_min_interval_seconds": 0})",
             true, 1},
        Case{R"({"memory_clean_enabled_on_memory_warning": true, "memory_clean_min_interval_seconds": -40})",
             true, 1}}) {
    SCOPED_TRACE(c.globals);
    Load(c.globals);
    EXPECT_EQ(watcher->CleanEnabledOnMemoryWarning(), c.enabled);
    EXPECT_EQ(watcher->CleanMinInterval(), c.interval);
  }
  // With the floor, warnings a second apart each clean.
  Wait(5);
  // The last case left the switch on with an interval of 1. The first warning cleans, the second
  // comes at the same instant and is held back, and the one a second later cleans again, which
  // makes 2.
  events->TriggerMemoryWarning();
  events->TriggerMemoryWarning();
  Wait(1);
  events->TriggerMemoryWarning();
  EXPECT_EQ(unloads, 2);
}

TEST_F(WatcherTest, TheTrackedEventCarriesTheReasonAndTheMemoryFigures) {
  // The braces make the shift 64 bits wide. 6 << 30 is 6442450944, which does not fit in 32 bits,
  // so a figure cut short on the way to the event would fail the checks below.
  device->Memory->Total = uint64_t{6} << 30;
  device->Memory->Used = uint64_t{5} << 30;
  // The switch is given as the number 1 instead of true and still turns cleaning on.
  Load(R"({"memory_clean_enabled_on_memory_warning": 1})");
  events->TriggerMemoryWarning();
  ASSERT_EQ(tracker->Events.size(), 1u);
  const auto& event = tracker->Events[0];
  EXPECT_EQ(event.Name, "memory_clean");
  EXPECT_FALSE(event.HasDelegate);
  ASSERT_TRUE(event.Data);
  EXPECT_EQ(event.Data->Count(), 2);
  auto cleanInfo = event.Data->Get("clean_info")->AsDic();
  auto deviceInfo = event.Data->Get("device_info")->AsDic();
  ASSERT_TRUE(cleanInfo && deviceInfo);
  EXPECT_EQ(cleanInfo->Count(), 1);
  EXPECT_EQ(cleanInfo->Get("clean_reason")->AsValue()->ToValue<std::string>(), "memory_warning");
  EXPECT_EQ(deviceInfo->Count(), 2);
  // Signed 64-bit values.
  EXPECT_NE(dynamic_cast<const Attributes::AttrLong*>(deviceInfo->Get("used_memory").get()), nullptr);
  EXPECT_EQ(deviceInfo->Get("used_memory")->AsValue()->ToLong(), int64_t{5} << 30);
  EXPECT_EQ(deviceInfo->Get("total_memory")->AsValue()->ToLong(), int64_t{6} << 30);
}

}  // namespace
