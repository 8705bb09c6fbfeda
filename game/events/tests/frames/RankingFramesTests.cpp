// The tournament ranking drawn off-screen for a person to look at: a running tournament with the
// player tenth of a group of thirty. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/events/tests/RankingScreenTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace RankingScreenTest;
namespace fs = std::filesystem;

struct RankingFrames : RankingScreen {
  Engyn::SdlHost sdl;
  RankingFrames() : sdl(host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)) {}
};

TEST_F(RankingFrames, TheGroupWhileTheTournamentRuns) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  StartTournament();
  Store(Answer(30, 10));
  screen = Open();
  ASSERT_TRUE(screen);
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "ranking");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_F(RankingFrames, TheRewardToClaimOnceItHasFinished) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  EndedRecord();
  Store(Answer(12, 1));
  screen = Open();
  ASSERT_TRUE(screen);
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "ranking-finished");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
