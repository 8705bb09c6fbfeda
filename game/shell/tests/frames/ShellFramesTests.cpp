// The shell's popups drawn off-screen for a person to look at, on a phone and a tall phone: the
// confirmation popup, its picture variant with a picture from a fixture bundle, and the loading
// overlay over a screen; and five flying elements on curved paths with their trails mid-flight. The files go
// to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/tests/ShellPlayerSupport.hpp"
#include "game/shell/ui/ConfirmQuitLevelPopupController.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/LoadingBlockerController.hpp"
#include "game/shell/ui/SettingsPopupController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TravelElementUI.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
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

struct ShellFrames : ScreenFixture, testing::WithParamInterface<std::pair<int, int>> {
  Engyn::SdlHost sdl;
  ShellFrames()
      : sdl(host.GetEngine(), Engyn::App::Current(),
            Engyn::OffscreenOptions(GetParam().first, GetParam().second)) {
    if (!Engyn::ReviewFontsInstalled()) return;
    extraInstallers.push_back(Engyn::ScriptableObject::Create<Lanternfold::Base::BaseInstaller>());
    extraInstallers.push_back(
        Engyn::ScriptableObject::Create<Lanternfold::AssetBundlesClient::AssetBundleManagerInstaller>());
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(player);
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    StartRoot();
    Lanternfold::Dependency::Services::Resolve<Lanternfold::AssetBundlesClient::AssetBundleManager>()
        ->SetBundlesFolder(std::string(MG_SOURCE_DIR) + "/game/shell/tests/data/Bundles");
    // A screen under the popups: the lighter moss of the board area.
    auto screen = Engyn::SceneObject::Create("Screen");
    screen->SetActive(false);
    screen->AddComponent<Engyn::RectTransform>();
    screen->AddComponent<Engyn::Canvas>();
    auto backdrop = Engyn::SceneObject::Create("Backdrop");
    backdrop->GetTransform().SetParent(&screen->GetTransform(), false);
    auto rect = backdrop->AddComponent<Engyn::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    backdrop->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.173f, 0.271f, 0.212f, 1.f));
    Ref<FakeMap> map = screen->AddComponent<FakeMap>();
    this->screen = screen;
    screen->SetActive(true);
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(map));
    Settle();
  }
  std::string Write(const std::string& name) { return Engyn::WriteReviewFrame(sdl, host, name); }
  Ref<Engyn::SceneObject> screen;
  std::shared_ptr<PlayerModel> player =
      ShellTest::MakePlayer(12, ResourcePool{{"gold", 1250}, {"current_level_travel_points", 36}});
};

TEST_P(ShellFrames, TheConfirmationItsPictureVariantAndTheLoadingOverlay) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto [w, h] = GetParam();
  ShellFrames& f = *this;
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  std::vector<std::string> files;

  auto confirmation = UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *f.stack, ConfirmationPopupController::LoadTemplate(), [](ConfirmationPopupController& p) {
        p.SetTitleAndDescription("exit_game_popup_title", "exit_game_popup_description")
            .SetConfirmationCallback(nullptr, "exit_game_popup_yes")
            .SetSecondActionConfirmationCallback(nullptr, "exit_game_popup_no");
      });
  ASSERT_TRUE(f.Settle());
  files.push_back(f.Write("confirmation-" + size));
  confirmation->Close();
  ASSERT_TRUE(f.host.StepUntil([&] { return !confirmation; }, 240));
  ASSERT_TRUE(f.Settle());

  auto picture = UIStackControllerExtension::InstantiateAndPushView<ConfirmationImagePopupController>(
      *f.stack, ConfirmationImagePopupController::LoadTemplate(), [](ConfirmationImagePopupController& p) {
        p.SetTitleAndDescription("connection_error_title", "connection_error_desc");
        p.SetSpriteFromBundle("fox");
      });
  ASSERT_TRUE(f.Settle());
  ASSERT_TRUE(picture->GetImage()->GetSprite()) << "the fixture bundle's picture";
  files.push_back(f.Write("confirmation-picture-" + size));
  picture->Close();
  ASSERT_TRUE(f.host.StepUntil([&] { return !picture; }, 240));
  ASSERT_TRUE(f.Settle());

  Ref<LoadingBlockerController> overlay = LoadingBlockerController::StartLoading();
  ASSERT_TRUE(f.Settle());
  files.push_back(f.Write("loading-overlay-" + size));
  overlay->Finish();

  for (const auto& file : files) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

TEST_P(ShellFrames, FiveFlyingElementsWithTheirTrailsMidFlight) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto [w, h] = GetParam();
  ShellFrames& f = *this;
  Engyn::Random::InitState(11);
  const Engyn::Rect area = f.screen->GetComponent<Engyn::RectTransform>()->GetRect();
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
    object->GetTransform().SetPosition(at(0.08f + 0.17f * static_cast<float>(i), 0.08f));
    // The trail first, so the element is drawn over it.
    auto trailObject = Engyn::SceneObject::Create("Trail", object->GetTransform());
    trailObject->AddComponent<Engyn::RectTransform>();
    auto trail = trailObject->AddComponent<Engyn::UILine>();
    Engyn::Color faded = colours[i];
    faded.a = 0.7f;
    trail->SetLineColor(faded);
    auto dot = Engyn::SceneObject::Create("Dot", object->GetTransform());
    dot->AddComponent<Engyn::RectTransform>()->SetSizeDelta({44, 44});
    dot->AddComponent<Engyn::Image>()->SetColor(colours[i]);
    auto travel = object->AddComponent<TravelElementUI>();
    travel->SetTrailLine(trail);
    travel->SetTrail(16.f, 1.f, 14);
    travel->SetAppearTime(0.f);
    travel->SetTravelTime(1.2f);
    // Going up, Left bends towards +x.
    using Side = TravelElementUI::PathControlPoint::DisplacementDirection;
    const Side side = Side::Left;
    travel->SetPathControlPointAndPathType({{0.35f, 0.6f}, {0.08f, 0.16f}, side},
                                           TravelElementUI::TravelPathType::Curve);
    travel->TravelTo(at(0.1f + 0.17f * static_cast<float>(i), 0.9f));
    flying.push_back(travel);
  }
  f.host.StepFrames(36);  // a little over halfway
  for (const auto& t : flying) {
    ASSERT_TRUE(t->Travelling());
    ASSERT_EQ(t->TrailLine()->Points().size(), 14u);
  }
  const std::string file =
      f.Write(w == 540 ? "trails" : "trails-" + std::to_string(w) + "x" + std::to_string(h));
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_P(ShellFrames, TheTopBarTheSettingsPopupAndTheQuitConfirmation) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  const auto [w, h] = GetParam();
  ShellFrames& f = *this;
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  std::vector<std::string> files;

  // A board's bar: the default flags, at the top of a 1080 x 1920 canvas.
  auto tpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "Hud", "components": [
      {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 1},
      {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "screenMatchMode": "Expand",
       "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
    "children": [{"name": "BarArea", "components": [
      {"$type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [1080, 160],
       "anchoredPosition": [0, -80]},
      {"$type": "TopBarController", "_topBarTemplate": "res:TopBar", "_rectTransform": "BarArea",
       "_showTravelPoints": false}]}]}})",
                                            "Hud.tpl.json");
  auto hud = Engyn::Instantiate(tpl);
  auto bar = hud->GetComponentInChildren<TopBarController>()->TopBarView();
  ASSERT_TRUE(bar);
  bar->UpdateLevel(12);
  f.host.StepFrames(3);
  files.push_back(f.Write("topbar-board-" + size));
  // Under the popups from now on, as a screen's bar is.
  hud->GetComponent<Engyn::Canvas>()->SetSortingOrder(-1);

  auto settings =
      UIStackControllerExtension::InstantiateAndPushView(*f.stack, SettingsPopupController::LoadTemplate());
  ASSERT_TRUE(f.Settle());
  f.host.StepFrames(30);
  files.push_back(f.Write("settings-" + size));
  settings->Close();
  ASSERT_TRUE(f.host.StepUntil([&] { return !settings; }, 240));
  ASSERT_TRUE(f.Settle());

  auto quit = UIStackControllerExtension::InstantiateAndPushView(
      *f.stack, ConfirmQuitLevelPopupController::LoadTemplate());
  ASSERT_TRUE(f.Settle());
  f.host.StepFrames(30);
  files.push_back(f.Write("quit-level-" + size));
  quit->Close();

  for (const auto& file : files) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Shell, ShellFrames, testing::Values(std::pair{540, 960}, std::pair{1080, 2340}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
