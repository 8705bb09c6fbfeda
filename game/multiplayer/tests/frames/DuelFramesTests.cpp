// A duel's board drawn off-screen for a person to look at, mid-match: the player's and the bot's
// words in their colours (a crossing tile half in each), the seeded item still on its tile, the
// score bar with both panels, and a word's letters on their way. The file goes to the test's
// folder; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/multiplayer/tests/DuelScreenFixture.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

TEST(DuelFrames, TheBoardMidDuel) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  DuelTest::DuelScreen s(true);
  Engyn::SdlHost sdl{s.f.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  s.Take("cats", MultiplayerGameManager::kPlayerIndex);
  s.Take("car", MultiplayerGameManager::kOpponentIndex);
  s.Seconds(4);
  s.Take("monk", MultiplayerGameManager::kPlayerIndex);
  s.Seconds(0.7);
  const std::string file = Engyn::WriteReviewFrame(sdl, s.f.host, "duel-board");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  EXPECT_GT(s.manager->Scores()[0], 0);
  EXPECT_GT(s.manager->Scores()[1], 0);
}

}  // namespace
