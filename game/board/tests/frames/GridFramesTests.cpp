// A frame of the board drawn off-screen for a person to look at: level 7 with every tile shown
// as a found word. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/board/tests/TemplateFixtures.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace BoardFixtures;

TEST(GridFrames, Level7WithEveryTileShown) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  ShippedBoard f(1000.f, 1100.f, true);
  Engyn::SdlHost sdl{f.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  auto level = ShippedCampaign()->GetLevel(7, 0);
  ASSERT_TRUE(level);
  f.Generate(level);
  for (const auto& tile : f.board->Model().TileList()) tile->ShowWord();
  f.host.StepFrames(10);
  EXPECT_FALSE(Engyn::WriteReviewFrame(sdl, f.host, "grid").empty());
}

}  // namespace
