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

// Adds an off-screen 540 by 960 window to the avatar world, drawing from the same engine that host
// steps.
struct AvatarFrames : AvatarTest::AvatarWorld {
  Engyn::SdlHost sdl;
  AvatarFrames() : sdl(host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)) {}
};

// Walks one continuous path, reward popup, editor, locked avatar, with a picture at each stop.
// Each stage starts from the view the previous one left on the stack, so the stages can't be
// reordered.
TEST_F(AvatarFrames, RewardAndEditor) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto inserter = std::make_shared<AvatarRewardPopupInserter>(2, true);
  inserter->Start();
  host.StepFrames(60);
  // The popup is taken from the top of the stack, so this also checks that the inserter's popup is
  // the view on top after the 60 frames.
  auto reward = Engyn::RefCast<AvatarRewardPopupController>(stack->Top()->Controller);
  ASSERT_TRUE(reward);
  const std::string first = Engyn::WriteReviewFrame(sdl, host, "avatar-reward");
  ASSERT_FALSE(first.empty());
  EXPECT_GT(fs::file_size(first), 1000u) << first;

  // The shipped avatars, the owl chosen, on level 7: the cat and the frog are locked.
  game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(
      R"({"avatars_v3": {"avatars": [{"id": "avatar_fox", "texture": "avatar_fox", "unlock_level": 0},
          {"id": "avatar_owl", "texture": "avatar_owl", "unlock_level": 3},
          {"id": "avatar_bear", "texture": "avatar_bear", "unlock_level": 6},
          {"id": "avatar_cat", "texture": "avatar_cat", "unlock_level": 10},
          {"id": "avatar_frog", "texture": "avatar_frog", "unlock_level": 15}]}})"));
  // Set before the editor opens, so the editor starts with the owl as the current avatar. Its
  // unlock level of 3 is within the player's 7.
  playerModel->Profile.SetAvatarId("avatar_owl");
  // The editor is opened through the popup's own method instead of being pushed by the test, so
  // the link between the two is exercised as well.
  reward->DoOpenEditProfile();
  host.StepFrames(60);
  auto editor = Engyn::RefCast<EditProfilePopupController>(stack->Top()->Controller);
  // The grid is checked along with the editor because the loop further down walks its visible
  // cells.
  ASSERT_TRUE(editor && editor->Grid());
  const std::string second = Engyn::WriteReviewFrame(sdl, host, "edit-profile");
  ASSERT_FALSE(second.empty());
  EXPECT_GT(fs::file_size(second), 1000u) << second;

  // A locked avatar pressed: its unlock level shows over the grid.
  for (AvatarItemViewsHolder* holder : editor->Grid()->VisibleCells())
    if (holder->Cell() && holder->Cell()->CellModel().Id() == "avatar_cat") holder->Cell()->OnPressAvatar();
  // The press happened between frames; these steps let its message appear before the third picture
  // is taken.
  host.StepFrames(20);
  const std::string third = Engyn::WriteReviewFrame(sdl, host, "edit-profile-locked");
  ASSERT_FALSE(third.empty());
}

// Draws the profile popup alone, pushed straight from its prefab. The statistics and the avatar
// are set before the push, so the popup finds them when it opens.
TEST_F(AvatarFrames, Profile) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  playerModel->GetPlayerStatistics()->SetComboStreaks(42);
  // The largest signed 64-bit value, 19 digits long, so the picture shows how the popup copes with
  // the widest count.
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
