// The golden level drawn off-screen after its first word: "cat" found, its crossing tile t shown
// at the head of "toe". The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include "game/board/tests/RevealFixtures.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace RevealFixtures;

struct RevealFrames : RevealFixture {};

TEST_F(RevealFrames, FirstWordFoundWithItsCrossingTileShown) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  SetUpWorld();
  Start({".cat.", "...O.", ".the.", ".....", ".sun."});
  Seconds(1.5);  // the intro
  Validate("cat");
  ASSERT_TRUE(SettleReveals());
  Seconds(1);
  EXPECT_TRUE(TileAt(0, 3).IsShownAsFoundWord());
  EXPECT_FALSE(TileAt(2, 3).IsLetterRevealed());
  EXPECT_FALSE(Engyn::WriteReviewFrame(sdl, host, "reveal").empty());
}

}  // namespace
