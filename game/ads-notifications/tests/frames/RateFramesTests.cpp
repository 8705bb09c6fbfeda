// The review frame of the standard rate popup over a screen, on a phone. The file goes to the
// test's folder; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "game/ads-notifications/GameAppRaterHistory.hpp"
#include "game/ads-notifications/RateTracker.hpp"
#include "game/ads-notifications/tests/frames/PopupOverMapFrames.hpp"
#include "game/ads-notifications/ui/RateUIFlowHelper.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace ScreenTest;
namespace fs = std::filesystem;

// The base constructor has already started the root and pushed the moss screen when these members
// are made. Without the fonts it returns before doing either, so a test must skip before it
// touches the stack.
struct RateFrames : PopupOverMapFrames {
  // Declared before the runner, because members are initialised in declaration order and the
  // runner takes this scheduler.
  std::shared_ptr<Lanternfold::Utils::FakeUpdateScheduler> scheduler =
      std::make_shared<Lanternfold::Utils::FakeUpdateScheduler>();
  std::shared_ptr<Lanternfold::Utils::UpdateCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::UpdateCoroutineRunner>(scheduler);
};

TEST_F(RateFrames, TheStandardRatePopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto history = std::make_shared<GameAppRaterHistory>();
  auto flow = std::make_shared<RateUIFlowHelper>(runner, nullptr,
                                                 std::make_shared<Lanternfold::Hardware::FakeNativeUtils>(),
                                                 std::make_shared<RateTracker>(history, nullptr));
  // The callback ignores the chosen RateAction, since the test only needs the popup to be open.
  auto popup = flow->ShowRatingFlow([](RateAction) {});
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Settle());
  // Thirty frames after the stack has settled, the popup is captured.
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "rate-popup");
  ASSERT_FALSE(file.empty());
  // Checks only that a file of some substance was written, not what it shows.
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
