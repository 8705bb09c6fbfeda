// The avatar reward popup and the profile editor it opens, drawn off-screen for a person to look
// at. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/progression/tests/AvatarTestSupport.hpp"
#include "game/progression/ui/AvatarRewardPopupController.hpp"
#include "game/progression/ui/AvatarRewardPopupInserter.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/progression/ui/ProfilePopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

namespace fs = std::filesystem;

struct AvatarFrames : AvatarTest::AvatarWorld {
  Engyn::SdlHost sdl;
  AvatarFrames() : sdl(host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)) {}
};

TEST_F(AvatarFrames, RewardAndEditor) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto inserter = std::make_shared<AvatarRewardPopupInserter>(2, true);
  inserter->Start();
  host.StepFrames(60);
  auto reward = Engyn::RefCast<AvatarRewardPopupController>(stack->Top()->Controller);
  ASSERT_TRUE(reward);
  const std::string first = Engyn::WriteReviewFrame(sdl, host, "avatar-reward");
  ASSERT_FALSE(first.empty());
  EXPECT_GT(fs::file_size(first), 1000u) << first;

  reward->DoOpenEditProfile();
  host.StepFrames(60);
  ASSERT_TRUE(Engyn::RefCast<EditProfilePopupController>(stack->Top()->Controller));
  const std::string second = Engyn::WriteReviewFrame(sdl, host, "edit-profile");
  ASSERT_FALSE(second.empty());
  EXPECT_GT(fs::file_size(second), 1000u) << second;
}

TEST_F(AvatarFrames, Profile) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  playerModel->GetPlayerStatistics()->SetComboStreaks(42);
  playerModel->GetPlayerStatistics()->SetUseHintPowerUp(9223372036854775807);
  playerModel->Profile.SetAvatarId("owl");
  ASSERT_TRUE(
      UIStackControllerExtension::InstantiateAndPushView(*stack, ProfilePopupController::LoadPrefab()));
  host.StepFrames(60);
  const std::string shot = Engyn::WriteReviewFrame(sdl, host, "profile");
  ASSERT_FALSE(shot.empty());
  EXPECT_GT(fs::file_size(shot), 1000u) << shot;
}

}  // namespace
