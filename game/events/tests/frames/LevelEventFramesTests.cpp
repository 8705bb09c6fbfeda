// A level event's map drawn off-screen for a person to look at: the fixture event of ten levels
// with the player on level 5, its nodes in the event's pictures and colours, its timer counting
// down. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/events/tests/LevelEventLaunchSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

struct LevelEventFrames : LevelEventTest::LevelEventLaunch {
  Engyn::SdlHost sdl;
  LevelEventFrames() : sdl(host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)) {}
};

TEST_F(LevelEventFrames, TheEventsMapWithThePlayerOnLevelFive) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Record()->SetLevel(4);
  launcher->LaunchEvent();
  Engyn::Ref<MapViewController> map = Top<MapViewController>();
  ASSERT_TRUE(map && Settled(map));
  host.StepFrames(90);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "event-map");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
