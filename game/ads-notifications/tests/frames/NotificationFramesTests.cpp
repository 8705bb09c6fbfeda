// The review frame of the notification permission popup over a screen, with the reward for
// accepting, on a phone. The file goes to the test's folder; its path is printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/notifications/INotificationServices.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/tests/frames/PopupOverMapFrames.hpp"
#include "game/ads-notifications/ui/GameNotificationConfirmationPopupController.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupManager.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace ScreenTest;
namespace fs = std::filesystem;

using NotificationFrames = PopupOverMapFrames;

TEST_F(NotificationFrames, ThePermissionPopupWithItsReward) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto popup = GameNotificationConfirmationPopupController::SpawnPopup();
  ASSERT_TRUE(popup);
  popup->Init(
      ResourcePool{{"gold", 50}}, true, [] {}, [] {});
  ASSERT_TRUE(Settle());
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "notification-popup");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
