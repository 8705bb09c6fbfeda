// The shell's popups drawn off-screen for a person to look at, on a phone and a tall phone: the
// confirmation popup, its picture variant with a picture from a fixture bundle, and the loading
// overlay over a screen; and five flying elements on curved paths with their trails mid-flight;
// the pay-or-video popup with a video ready, the progress bars and a reward's coins in flight to
// a top bar. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/ConfirmQuitLevelPopupController.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/LoadingBlockerController.hpp"
#include "game/shell/ui/MilestoneProgressBar.hpp"
#include "game/shell/ui/PayOrVideoPopupController.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/shell/ui/ProgressBarWithReward.hpp"
#include "game/shell/ui/ProgressBarWithSeparators.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/SettingsPopupController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/TravelElementUI.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/UILine.hpp"

namespace {

using namespace ScreenTest;
namespace fs = std::filesystem;
using Engyn::Ref;

// A phone with a video ready to play.
class ReadyVideo : public RewardedAdsManager {
 public:
  // Both answers ignore the source asked for, so the popup finds a video whichever one it names.
  bool CanPlayRewardedVideo(AdsSource) override { return true; }
  AdState RewardedAdState(AdsSource) override { return AdState::AVAILABLE; }
};

// Reads the whole file into memory and passes the path along with the text. A file that cannot be
// opened yields empty text here, not an error.
Ref<Engyn::SceneObject> ReadTemplateFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return Engyn::DataFiles::ReadTemplate(text.str(), path);
}

// The parameter is the width and height of the off-screen picture. Without the review fonts the
// constructor returns early: no root is started and screen stays empty, so each test has to make
// the same font check and skip before it touches either.
struct ShellFrames : ScreenFixture, testing::WithParamInterface<std::pair<int, int>> {
  Engyn::SdlHost sdl;
  ShellFrames()
      : sdl(host.GetEngine(), Engyn::App::Current(),
            Engyn::OffscreenOptions(GetParam().first, GetParam().second)) {
    if (!Engyn::ReviewFontsInstalled()) return;
    // The installers and bindings are put in place before StartRoot, and the asset bundle manager
    // is resolved only after it.
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<RewardedAdsManager>().ToInstance(std::static_pointer_cast<RewardedAdsManager>(ads));
      c.Bind<PlayerModel>().ToInstance(player);
      BindStack(c);
    };
    StartRoot();
    // Bundles come from the test data folder, which is where the picture variant finds its fox.
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/game/shell/tests/data/Bundles");
    // The screen lies under the popups in the pictures, and the flying elements take their parent
    // and their coordinates from it.
    screen = PushMossScreen();
    Settle();
  }
  // Returns the path of the written picture. The tests treat an empty path as a failure.
  std::string Write(const std::string& name) { return Engyn::WriteReviewFrame(sdl, host, name); }
  // The width alone decides: 540 keeps the bare name, and 1080 by 2340 turns pay-or-video into
  // pay-or-video-1080x2340. A second size with width 540 would get the same name and overwrite the
  // first.
  std::string Name(const std::string& base) const {
    const auto [w, h] = GetParam();
    return w == 540 ? base : base + "-" + std::to_string(w) + "x" + std::to_string(h);
  }
  // A parchment panel on a canvas of the reference size over the screen, for the widgets drawn
  // without a popup of their own.
  Ref<Engyn::RectTransform> Panel(Engyn::Vector2 size) {
    // The canvas scales from 1080 by 1920. On the 540 by 960 picture both sides give a factor of
    // 0.5, so a panel of 900 by 1100 covers 450 by 550 pixels.
    auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Review", "components": [
        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5},
        {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920],
         "matchWidthOrHeight": 0.5}],
      "children": [{"name": "Panel", "components": [{"$type": "RectTransform"},
        {"$type": "Image", "color": [0.961, 0.945, 0.902, 1.0], "sprite": "res:UI/panel", "type": "Sliced"}]}]}})",
                                              "review");
    // Kept in the member, as the coins test later hangs its top bar from the same canvas. Another
    // call would replace the reference.
    review = Engyn::Instantiate(tpl);
    auto rect = review->GetTransform().Find("Panel")->GetSceneObject().GetComponent<Engyn::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
  Ref<Engyn::SceneObject> review;
  std::shared_ptr<ReadyVideo> ads = std::make_shared<ReadyVideo>();
  Ref<Engyn::SceneObject> screen;
  // A starting balance for the drawings. The tests in which the amount of gold matters set it
  // themselves first.
  std::shared_ptr<PlayerModel> player =
      ShellTest::MakePlayer(12, ResourcePool{{"gold", 1250}, {"current_level_travel_points", 36}});
};

TEST_P(ShellFrames, TheConfirmationItsPictureVariantAndTheLoadingOverlay) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto [w, h] = GetParam();
  ShellFrames& f = *this;
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  std::vector<std::string> files;

  // The callbacks are null because no button is pressed here; only the labels matter. The function
  // sets up the popup, which is then waited for before it is drawn.
  auto confirmation = UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *f.stack, ConfirmationPopupController::LoadTemplate(), [](ConfirmationPopupController& p) {
        p.SetTitleAndDescription("exit_game_popup_title", "exit_game_popup_description")
            .SetConfirmationCallback(nullptr, "exit_game_popup_yes")
            .SetSecondActionConfirmationCallback(nullptr, "exit_game_popup_no");
      });
  ASSERT_TRUE(f.Settle());
  files.push_back(f.Write("confirmation-" + size));
  confirmation->Close();
  // Close does not remove the popup at once. The reference turns false when the object is gone,
  // and without this wait the next picture could show two popups. After 240 frames the wait gives
  // up and the test fails.
  ASSERT_TRUE(f.host.StepUntil([&] { return !confirmation; }, 240));
  ASSERT_TRUE(f.Settle());

  auto picture = UIStackControllerExtension::InstantiateAndPushView<ConfirmationImagePopupController>(
      *f.stack, ConfirmationImagePopupController::LoadTemplate(), [](ConfirmationImagePopupController& p) {
        p.SetTitleAndDescription("connection_error_title", "connection_error_desc");
        p.SetSpriteFromBundle("fox");
      });
  ASSERT_TRUE(f.Settle());
  // Checked before the picture is written, since a popup without its sprite would still make a
  // file large enough to pass the size check below.
  ASSERT_TRUE(picture->GetImage()->GetSprite()) << "the fixture bundle's picture";
  files.push_back(f.Write("confirmation-picture-" + size));
  picture->Close();
  ASSERT_TRUE(f.host.StepUntil([&] { return !picture; }, 240));
  ASSERT_TRUE(f.Settle());

  // The overlay has no popup above it by now, as both were waited out. It is finished only after
  // its picture has been written.
  Ref<LoadingBlockerController> overlay = LoadingBlockerController::StartLoading();
  ASSERT_TRUE(f.Settle());
  files.push_back(f.Write("loading-overlay-" + size));
  overlay->Finish();

  for (const auto& file : files) {
    ASSERT_FALSE(file.empty());
    // The limit only tells a real picture from an empty or broken file; whether it looks right is
    // for the person to judge.
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

TEST_P(ShellFrames, FiveFlyingElementsWithTheirTrailsMidFlight) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto [w, h] = GetParam();
  ShellFrames& f = *this;
  // A fixed seed gives the same random numbers on each run, so pictures from two runs can be
  // compared.
  Engyn::Random::InitState(11);
  const Engyn::Rect area = f.screen->GetComponent<Engyn::RectTransform>()->GetRect();
  // Turns fractions of the screen into a world position. The rect's own x and y are added first,
  // so 0.5, 0.5 is the middle wherever the pivot lies.
  auto at = [&](float u, float v) {
    return f.screen->GetTransform().TransformPoint({area.x + area.width * u, area.y + area.height * v, 0.f});
  };
  const Engyn::Color colours[] = {{0.98f, 0.78f, 0.25f, 1.f},
                                  {0.55f, 0.85f, 0.45f, 1.f},
                                  {0.95f, 0.45f, 0.35f, 1.f},
                                  {0.45f, 0.7f, 0.95f, 1.f},
                                  {0.85f, 0.55f, 0.9f, 1.f}};
  std::vector<Ref<TravelElementUI>> flying;
  for (int i = 0; i < 5; ++i) {
    auto object = Engyn::SceneObject::Create("Flying" + std::to_string(i), f.screen->GetTransform());
    object->AddComponent<Engyn::RectTransform>()->SetSizeDelta({44, 44});
    // The starts are spread across the width at 0.08, 0.25, 0.42, 0.59 and 0.76, all near the
    // bottom. Each target lies 0.02 further right at height 0.9, so the flights run almost
    // straight up and do not cross.
    object->GetTransform().SetPosition(at(0.08f + 0.17f * static_cast<float>(i), 0.08f));
    // The trail first, so the element is drawn over it.
    auto trailObject = Engyn::SceneObject::Create("Trail", object->GetTransform());
    trailObject->AddComponent<Engyn::RectTransform>();
    auto trail = trailObject->AddComponent<Engyn::UILine>();
    // The trail takes its element's colour with the alpha lowered to 0.7, so the dot stands out
    // against it.
    Engyn::Color faded = colours[i];
    faded.a = 0.7f;
    trail->SetLineColor(faded);
    auto dot = Engyn::SceneObject::Create("Dot", object->GetTransform());
    dot->AddComponent<Engyn::RectTransform>()->SetSizeDelta({44, 44});
    dot->AddComponent<Engyn::Image>()->SetColor(colours[i]);
    auto travel = object->AddComponent<TravelElementUI>();
    travel->SetTrailLine(trail);
    // The last argument is the number of points in the trail, and the check after the frames
    // expects the same 14.
    travel->SetTrail(16.f, 1.f, 14);
    // No time is spent on appearing, so the frames stepped below are all flight.
    travel->SetAppearTime(0.f);
    travel->SetTravelTime(1.2f);
    // Going up, Left bends towards +x.
    using Side = TravelElementUI::PathControlPoint::DisplacementDirection;
    const Side side = Side::Left;
    travel->SetPathControlPointAndPathType({{0.35f, 0.6f}, {0.08f, 0.16f}, side},
                                           TravelElementUI::TravelPathType::Curve);
    // Trail, times and path are all set before this call, which starts the flight.
    travel->TravelTo(at(0.1f + 0.17f * static_cast<float>(i), 0.9f));
    flying.push_back(travel);
  }
  f.host.StepFrames(36);  // a little over halfway
  for (const auto& t : flying) {
    // An element that had already arrived would leave the picture without the flight it is meant
    // to show, so this stops the test before anything is written.
    ASSERT_TRUE(t->Travelling());
    ASSERT_EQ(t->TrailLine()->Points().size(), 14u);
  }
  const std::string file =
      f.Write(w == 540 ? "trails" : "trails-" + std::to_string(w) + "x" + std::to_string(h));
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_P(ShellFrames, ThePayOrVideoPopupWithAVideoReady) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // 120 gold covers the price of 50 below, so the popup is drawn for a player who can pay as well
  // as watch.
  player->Resources().Set("gold", 120);
  PayOrVideoPopupController::Config config;
  config.TitleTid = "lose_popup_title";
  config.DescriptionTid = "tries_mode_lose_description";
  config.TrackSubcategory = "trivia_retry";
  config.SetResourceCost(std::make_shared<ResourcePool>(ResourcePool{{"gold", 50}}));
  auto popup = PayOrVideoPopupController::SpawnPopup(config);
  // The popup is tested before it is used, as the calls below go straight through the reference.
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Settle());
  host.StepFrames(30);
  // The button depends on the ad manager's answers, so this shows that the bound ReadyVideo
  // reached the popup.
  ASSERT_TRUE(popup->VideoButton()->GetSceneObject().ActiveSelf());
  const std::string file = Write(Name("pay-or-video"));
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_P(ShellFrames, TheProgressBarsAndACoinsFlightToTheTopBar) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  // The starting point of the sum checked at the end: 120 and a reward of 25 make 145.
  player->Resources().Set("gold", 120);
  const std::string data = std::string(MG_TEST_DATA_DIR) + "/ProgressBars/";
  auto panel = Panel({900, 1100});
  // Puts a copy of the named template file into the panel at height y. The heights used run from
  // 400 down to -200 to keep the bars apart.
  auto place = [&](const std::string& name, float y) {
    auto object = Engyn::Instantiate(ReadTemplateFile(data + name + ".tpl.json"), &panel->GetTransform());
    object->GetComponent<Engyn::RectTransform>()->SetAnchoredPosition({0, y});
    return object;
  };
  place("ProgressBar", 400)->GetComponent<ProgressBar>()->Init(7, 10);
  place("ProgressBarWithSeparators", 220)->GetComponent<ProgressBarWithSeparators>()->Init(3, 5, 0, 5);
  auto milestones = place("MilestoneProgressBar", 60)->GetComponent<MilestoneProgressBar>();
  std::vector<Ref<Engyn::Transform>> marks;
  // The marks must come in the order of the values passed to Init, M1 for 10, M2 for 20 and M3 for
  // 40. A progress of 15 then lies past the first mark and short of the second.
  for (const char* m : {"Marks/M1", "Marks/M2", "Marks/M3"})
    marks.push_back(milestones->GetTransform().Find(m));
  milestones->Init(15, {10, 20, 40}, marks);
  auto reward = place("ProgressBarWithReward", -200)->GetComponent<ProgressBarWithReward>();
  reward->Init(4, 10, std::make_shared<ResourcePool>(ResourcePool{{"gold", 25}}), {});
  ASSERT_TRUE(Settle());
  host.StepFrames(5);
  // Written before the reward look is switched on, because that changes the last of the four bars.
  const std::string bars = Write(Name("progress-bars"));

  // The reward look, then its coins on their way to a top bar's counter.
  auto topTpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "TopBar", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 160]},
      {"$type": "Image", "color": [0.106, 0.165, 0.137, 1]},
      {"$type": "TopBarView", "_resourceContainers": [
        {"Type": "GOLD", "Icon": "Gold/Icon", "Container": "Gold", "Amount": "Gold/Amount"}]}],
    "children": [{"name": "Gold", "components": [{"$type": "RectTransform", "sizeDelta": [260, 100], "anchoredPosition": [-300, -80]}],
      "children": [
        {"name": "Icon", "components": [{"$type": "RectTransform", "sizeDelta": [88, 88], "anchoredPosition": [-80, 0]},
                                        {"$type": "Image", "preserveAspect": true, "sprite": "res:ResourceIcons/coin_icon"}]},
        {"name": "Amount", "components": [{"$type": "RectTransform", "sizeDelta": [150, 80], "anchoredPosition": [40, 0]},
                                          {"$type": "TextLabel", "fontSize": 48, "fontStyle": "Bold", "color": [0.949, 0.949, 0.933, 1]}]}]}]}})",
                                               "topbar");
  // The bar goes on the same canvas as the panel, so the coins and their target share one scale.
  // Its view finds the icon and the amount by the paths in the template, which must match the
  // names of the children.
  auto topBar = Engyn::Instantiate(topTpl, &review->GetTransform())->GetComponent<TopBarView>();
  reward->ShowFakeReward();
  auto row = reward->Rewards();
  // The row is filled with the same 25 gold that Animate is given, so there is something on show
  // for the coins to leave from.
  row->Init(std::make_shared<ResourcePool>(ResourcePool{{"gold", 25}}));
  // A few frames pass so that the row is in place before the flight starts from it.
  host.StepFrames(3);
  RewardWidgetAnimationHelper::Animate(*row, std::make_shared<ResourcePool>(ResourcePool{{"gold", 25}}),
                                       topBar, Ref<Engyn::Transform>(&topBar->GetTransform()), nullptr);
  // Long enough for the coins to have left and too short for them to have landed, which is the
  // moment wanted.
  host.StepFrames(30);
  const std::string coins = Write(Name("coins-in-flight"));
  for (const auto& file : {bars, coins}) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
  // The test itself adds no gold, so the balance can reach 145 only through the reward calls
  // above. Waiting for it also lets the flight end.
  ASSERT_TRUE(host.StepUntil([&] { return player->Resources().Get("gold") == 145; }, 240));
  // The counter must show the new total as soon as the player has it; no further frame is stepped
  // in between.
  EXPECT_EQ(topBar->GetResourceContainer(QPResourcesUtils::ResourceType::GOLD)->Amount->Text(), "145");
}

TEST_P(ShellFrames, TheTopBarTheSettingsPopupAndTheQuitConfirmation) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto [w, h] = GetParam();
  ShellFrames& f = *this;
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  std::vector<std::string> files;

  // A board's bar: the board screen's flags, at the top of a 1080 x 1920 canvas.
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Hud", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 1},
      {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand",
       "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
    "children": [{"name": "BarArea", "components": [
      {"$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [1080, 160],
       "anchoredPosition": [0, -80]},
      {"$type": "TopBarController", "_topBarTemplate": "res:TopBar", "_rectTransform": "BarArea",
       "_showTravelPoints": false, "_showButterflyContainer": false, "_showStore": false}]}]}})",
                                            "Hud.tpl.json");
  auto hud = Engyn::Instantiate(tpl);
  // The controller builds its view from the template named in _topBarTemplate, so the view has to
  // be asked for and tested after the canvas is created.
  auto bar = hud->GetComponentInChildren<TopBarController>()->TopBarView();
  ASSERT_TRUE(bar);
  // No board is open in this test, so the level is set by hand.
  bar->UpdateLevel(12);
  f.host.StepFrames(3);
  files.push_back(f.Write("topbar-board-" + size));
  // Under the popups from now on, as a screen's bar is.
  hud->GetComponent<Engyn::Canvas>()->SetSortingOrder(-1);

  // No setup function is needed, since this popup is drawn as its template makes it.
  auto settings =
      UIStackControllerExtension::InstantiateAndPushView(*f.stack, SettingsPopupController::LoadTemplate());
  ASSERT_TRUE(f.Settle());
  f.host.StepFrames(30);
  files.push_back(f.Write("settings-" + size));
  settings->Close();
  // As with the confirmation, the old popup has to be gone before the next one is pushed, or both
  // could end up in the picture.
  ASSERT_TRUE(f.host.StepUntil([&] { return !settings; }, 240));
  ASSERT_TRUE(f.Settle());

  auto quit = UIStackControllerExtension::InstantiateAndPushView(
      *f.stack, ConfirmQuitLevelPopupController::LoadTemplate());
  ASSERT_TRUE(f.Settle());
  f.host.StepFrames(30);
  files.push_back(f.Write("quit-level-" + size));
  // Nothing more is drawn, so the closing is not waited for.
  quit->Close();

  for (const auto& file : files) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

// 540 by 960 has the same shape as the 1080 by 1920 reference, so everything shrinks by half. 1080
// by 2340 is taller and shows how the layout copes with the extra height.
INSTANTIATE_TEST_SUITE_P(Shell, ShellFrames, testing::Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and 540x960 keeps to that. The names must also differ, so each
                           // size may be listed once.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
