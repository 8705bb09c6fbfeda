// A duel's board drawn off-screen for a person to look at, mid-match: the player's and the bot's
// words in their colours (a crossing tile half in each), the seeded item still on its tile, the
// score bar with both panels, and a word's letters on their way. The file goes to the test's
// folder; its path is printed.
#include <gtest/gtest.h>

#include <algorithm>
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
  DuelTest::DuelScreen s(true, true);
  Engyn::SdlHost sdl{s.f.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  // Two crossing words, one to each side, and a third word's letters on their way; the item
  // stays on its tile.
  const auto words = s.WordsClearOfTheItem();
  ASSERT_EQ(s.adder.Placed().size(), 1u);
  auto& model = s.f.board->Model();
  auto crosses = [&model](const std::string& a, const std::string& b) {
    for (const auto& t : model.GetWordTiles(*model.Level()->GetWord(a)))
      for (const auto& u : model.GetWordTiles(*model.Level()->GetWord(b)))
        if (t == u) return true;
    return false;
  };
  std::string mine, theirs, flying;
  for (const auto& a : words)
    for (const auto& b : words)
      if (mine.empty() && a != b && crosses(a, b)) {
        mine = a;
        theirs = b;
      }
  for (const auto& c : words)
    if (flying.empty() && c != mine && c != theirs) flying = c;
  ASSERT_FALSE(mine.empty() || flying.empty()) << "the seed left no crossing words clear of the item";
  s.Take(mine, MultiplayerGameManager::kPlayerIndex);
  s.Take(theirs, MultiplayerGameManager::kOpponentIndex);
  s.Seconds(4);
  s.Take(flying, MultiplayerGameManager::kPlayerIndex);
  s.Seconds(0.7);
  EXPECT_TRUE(s.adder.Placed()[0].Tile->Collectible()) << "the item still on the board";
  const std::string file = Engyn::WriteReviewFrame(sdl, s.f.host, "duel-board");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
  EXPECT_GT(s.manager->Scores()[0], 0);
  EXPECT_GT(s.manager->Scores()[1], 0);
}

}  // namespace
