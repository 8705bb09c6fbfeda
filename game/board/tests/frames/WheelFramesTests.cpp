// A frame of the letter wheel drawn off-screen for a person to look at, mid-trace: three letters
// of level 31 taken, the line on to the finger and the word in the preview. The file goes to the
// test's folder; its path is printed.
#include <gtest/gtest.h>

#include "game/board/tests/WheelFixtures.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

TEST(WheelFrames, ThreeLettersTraced) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  WheelFixtures::Wheel w;
  Engyn::SdlHost sdl{w.host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};
  auto level = BoardFixtures::ShippedCampaign()->GetLevel(31, 0);
  ASSERT_TRUE(level);
  w.Start(level);
  ASSERT_GE(w.selector->LetterBoxes.size(), 4u);
  w.host.Input().Down(0, w.Screen(0));
  w.host.Step();
  for (size_t k : {1u, 2u}) {
    w.host.Input().Move(0, w.Screen(k));
    w.host.Step();
  }
  // On the way to the fourth letter.
  w.host.Input().Move(0, w.Screen(2) + (w.Screen(3) - w.Screen(2)) * 0.4f);
  w.host.StepFrames(20);
  EXPECT_EQ(w.selector->SelectedLettersIndexes().size(), 3u);
  EXPECT_FALSE(Engyn::WriteReviewFrame(sdl, w.host, "wheel").empty());
}

}  // namespace
