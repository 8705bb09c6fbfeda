// Frames of the lives popup drawn off-screen for a person to look at, with the full manager: 2 of
// 5 lives (the refill offer hidden, the timer counting down) and no lives (the offer shown). The
// files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/map/tests/LivesScreenTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

struct FramesTest : LivesTest::LivesScreenFixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
};

TEST_F(FramesTest, TheLivesPopupWithTwoOfFiveLives) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  world.livesModel->SetLastRefillTimestamp(LivesTest::LivesWorld::Now() - 600);
  Start(true, 2);
  Push();
  host.StepFrames(5);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "lives-popup-two-of-five");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace

namespace {

TEST_F(FramesTest, TheLivesPopupWithoutLives) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start(true, 0);
  Push();
  host.StepFrames(5);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "lives-popup-no-lives");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
