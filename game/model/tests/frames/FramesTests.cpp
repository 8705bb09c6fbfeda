// Two frames of the game's popups drawn off-screen for a person to look at: the reward
// feedback popup with two resources on their way up, and the campaign language popup with
// three languages. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/model/ui/CampaignLanguageChoiceController.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace ScreenTest;
namespace fs = std::filesystem;

struct FramesTest : ScreenFixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};

  std::string Write(const std::string& name) { return Engyn::WriteReviewFrame(sdl, host, name); }
  static bool Fonts() { return Engyn::ReviewFontsInstalled(); }
};

TEST_F(FramesTest, TheFeedbackPopupWithTwoResourcesAndTheCampaignPopupWithThreeLanguages) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu Sans is not installed";
  languages = Languages({{"en", true, true}, {"es", true, true}, {"pt", true, true}});
  player->Progress.GetLanguageStoredData("en")->Level = 12;
  StartRoot();

  auto feedback = UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
      *stack, RewardInstantPopupController::LoadTemplate(),
      [](RewardInstantPopupController& p) {
        p.Init(ResourcePool{{"gold", 50}, {"no_ads", 1}}, nullptr);
      },
      false);
  // Both lines on screen: the first at its top, the second fading in.
  host.StepUntil([] { return Engyn::Time::time() >= 0.95f; }, 200);
  const std::string first = Write("reward-feedback-two-resources");
  EXPECT_FALSE(first.empty());
  host.StepUntil([&] { return !feedback; }, 300);

  auto campaign = UIStackControllerExtension::InstantiateAndPushView<CampaignLanguageChoiceController>(
      *stack, CampaignLanguageChoiceController::LoadTemplate(), nullptr, false);
  Settle();
  ASSERT_EQ(campaign->Selection()->Widgets().size(), 3u);
  const std::string second = Write("campaign-language-three-languages");
  EXPECT_FALSE(second.empty());
  for (const auto& file : {first, second})
    if (!file.empty()) {
      EXPECT_GT(fs::file_size(file), 1000u) << file;
    }
}

}  // namespace
