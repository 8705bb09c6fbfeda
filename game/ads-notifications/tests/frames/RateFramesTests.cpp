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
#include "game/ads-notifications/ui/RateUIFlowHelper.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace ScreenTest;
namespace fs = std::filesystem;

struct RateFrames : ScreenFixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)};
  std::shared_ptr<Lanternfold::Utils::FakeUpdateScheduler> scheduler =
      std::make_shared<Lanternfold::Utils::FakeUpdateScheduler>();
  std::shared_ptr<Lanternfold::Utils::UpdateCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::UpdateCoroutineRunner>(scheduler);
  RateFrames() {
    if (!Engyn::ReviewFontsInstalled()) return;
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    StartRoot();
    // A screen under the popup: the map's moss.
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
    Engyn::Ref<FakeMap> map = screen->AddComponent<FakeMap>();
    screen->SetActive(true);
    stack->Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(map));
    Settle();
  }
};

TEST_F(RateFrames, TheStandardRatePopup) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto history = std::make_shared<GameAppRaterHistory>();
  auto flow = std::make_shared<RateUIFlowHelper>(runner, nullptr,
                                                 std::make_shared<Lanternfold::Hardware::FakeNativeUtils>(),
                                                 std::make_shared<RateTracker>(history, nullptr));
  auto popup = flow->ShowRatingFlow([](RateAction) {});
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Settle());
  host.StepFrames(30);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "rate-popup");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
