// The daily goal's popups drawn off-screen for a person to look at: the goal in progress, and the
// goal just completed with its reward shown. The files go to the test's folder; their paths are
// printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/progression/tests/DailyGoalPopupsTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace DailyGoalPopupsTest;
namespace fs = std::filesystem;

struct DailyGoalFrames : DailyGoalPopups {
  Engyn::SdlHost sdl;
  DailyGoalFrames() : sdl(host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)) {}
};

TEST_F(DailyGoalFrames, InProgressAndComplete) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Start(3);
  auto running = Open(ProgressState::IN_PROGRESS);
  host.StepFrames(60);
  const std::string first = Engyn::WriteReviewFrame(sdl, host, "daily-goal-in-progress");
  ASSERT_FALSE(first.empty());
  EXPECT_GT(fs::file_size(first), 1000u) << first;
  stack->PopImmediate();
  host.StepFrames(2);
  Complete();
  auto complete = Open(ProgressState::COMPLETE);
  complete->OnAppearRewards();
  host.StepFrames(30);
  const std::string second = Engyn::WriteReviewFrame(sdl, host, "daily-goal-complete");
  ASSERT_FALSE(second.empty());
  EXPECT_GT(fs::file_size(second), 1000u) << second;
}

}  // namespace
