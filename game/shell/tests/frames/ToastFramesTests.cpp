// Review frames of the in-game toast sliding over a screen (an achievement, then a friend's duel
// request) and of the game-type reminder popup, on a phone and a tall phone. The files go to the
// test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/installers/InGameNotificationInstaller.hpp"
#include "game/map/ui/GameTypeReminderPopupController.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/shell/AchievementGameNotificationMessage.hpp"
#include "game/shell/FriendlyMatchGameNotificationMessage.hpp"
#include "game/shell/ui/InGameNotificationController.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace ScreenTest;
namespace fs = std::filesystem;
using Engyn::Ref;

struct ToastFrames : ScreenFixture, testing::WithParamInterface<std::pair<int, int>> {
  Engyn::SdlHost sdl;
  ToastFrames()
      : sdl(host.GetEngine(), Engyn::App::Current(),
            Engyn::OffscreenOptions(GetParam().first, GetParam().second)) {
    // Without the fonts the fixture stays bare: no root is started and no screen pushed. The test
    // body repeats this check and skips before it touches any of them.
    if (!Engyn::ReviewFontsInstalled()) return;
    // Assigned before StartRoot, so the stack binding is already in place when the root starts.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) { BindStack(c); };
    StartRoot();
    PushMossScreen();
    Settle();
  }
  std::string Write(const std::string& name) { return Engyn::WriteReviewFrame(sdl, host, name); }
};

TEST_P(ToastFrames, ToastsOverAScreenAndTheReminderPopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto [w, h] = GetParam();
  // The size goes into each file name, so the two parameter runs do not overwrite each other: 540
  // and 960 give "540x960", and the first picture becomes "toast-over-map-540x960".
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  std::vector<std::string> files;

  auto root = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("GUI_Root_Glyph_Grove"));
  host.Step();
  auto view = InGameNotificationInstaller::SpawnToastView();
  ASSERT_TRUE(view);
  host.Step();
  InGameNotificationManager manager(view, stack);
  // The {0} is the slot for the tier, which the achievement view adds as a parameter to this
  // title.
  localization->GetLocalization()->Set("tid_achievement_words", "Word hunter {0}");
  manager.AddMessage(std::make_shared<AchievementGameNotificationMessage>(
      std::make_shared<AchievementModel>("achievement_words", Tid("tid_achievement_words"), 1)));
  // The picture is taken once the toast reports SHOWN, not in the middle of its slide. The limit
  // of 240 makes a toast that never gets there fail the test instead of hanging it.
  ASSERT_TRUE(host.StepUntil(
      [&] { return view->Animation()->GetState() == NotificationAnimationController::State::SHOWN; }, 240));
  files.push_back(Write("toast-over-map-" + size));

  view->ClaimReward();
  MatchInfo info;
  info.SetOpponentData(std::make_shared<MatchInfo::PlayerMatchInfo>("Ada", 1, 0, 0, "", "", "", ""));
  manager.AddMessage(std::make_shared<FriendlyMatchGameNotificationMessage>(info));
  ASSERT_TRUE(host.StepUntil(
      [&] { return view->Animation()->GetState() == NotificationAnimationController::State::SHOWN; }, 240));
  files.push_back(Write("toast-duel-request-" + size));
  view->ClaimReward();

  auto popupTemplate = Engyn::Resources::Load<Engyn::SceneObject>("Map/GameTypeReminderPopup");
  ASSERT_TRUE(popupTemplate);
  auto icon = Engyn::Resources::Load<Engyn::Sprite>("Map/DailyPuzzle_Icon");
  // The callback captures the icon by value, so it holds its own handle whenever the popup is
  // initialised.
  auto popup = UIStackControllerExtension::InstantiateAndPushView<GameTypeReminderPopupController>(
      *stack, popupTemplate->GetComponent<GameTypeReminderPopupController>(),
      [icon](GameTypeReminderPopupController& p) {
        p.Init("game_type_reminder_popup_title_daily_puzzle",
               "game_type_reminder_popup_description_daily_puzzle", icon, "", {}, {});
      });
  ASSERT_TRUE(Settle());
  host.StepFrames(30);
  files.push_back(Write("reminder-popup-" + size));
  (void)popup;
  (void)root;

  // The files are checked after all three pictures are written. The empty name has to be ruled out
  // first, since this form of file_size throws when it can't find the file.
  for (const auto& file : files) {
    ASSERT_FALSE(file.empty());
    // A low floor of 1000 bytes: it catches an empty or cut-off file but says nothing about what
    // the picture shows, which is left to the person looking at it.
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

// The two shapes differ in proportion as well as size: 960/540 is about 1.78 and 2340/1080 about
// 2.17, so the layout is seen on a much taller screen too.
INSTANTIATE_TEST_SUITE_P(Shell, ToastFrames, testing::Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           // GoogleTest accepts just letters, digits and underscores in a
                           // parameter name, hence the plain "x" between the numbers. The first
                           // case ends in "/540x960".
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
