// The shipped map drawn off-screen for a person to look at: centred on level 1 (the player's node
// with its portrait, the forest), on the boundary between the forest and the lake with the
// player still in the forest (the lake's world node locked and its picture grey), and with three
// friends on the levels below the player's, named, two with their pictures and one with the
// default portrait. The files go to the test's folder under frames/; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/map/tests/MapSceneSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

// The window is made before the map's first frame.
struct MapFrame : MapSceneTest::MapScene {
  explicit MapFrame(int32_t level, const std::function<void(MapScene&)>& prepare = {})
      : MapScene(level, false, {}, prepare) {
    Start();
  }
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)};
};

struct LevelOne : MapFrame {
  LevelOne() : MapFrame(1) {}
};

struct ForestToLake : MapFrame {
  ForestToLake() : MapFrame(97) {}
};

// The player on 12 and three friends below.
struct FriendsOnTheMap : MapFrame {
  FriendsOnTheMap() : MapFrame(12, MapSceneTest::ThreeFriendsBelowLevel12) {}
};

TEST_F(LevelOne, TheMapCentredOnLevelOne) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "map-level-1");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(ForestToLake, TheBoundaryBetweenTheForestAndTheLockedLake) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // The lake's first cell (levels 101 to 120) with its bottom edge a third up the screen.
  const int32_t item = list->CellIndexFromLevel(101);
  list->ScrollTo(item, 0.66f, 1.f);
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "map-forest-to-lake");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

TEST_F(FriendsOnTheMap, ThreeFriendsBelowThePlayerWithTheirNamesAndPortraits) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // The first cell's lower half: levels 1 to 12.
  list->ScrollTo(list->CellIndexFromLevel(1), 0.25f, 1.f);
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "map-friends");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
