// The review frames of the banner and of the remove-ads reminder, on a phone: the shipped letter
// wheel over the board's moss with the desktop's grey placeholder banner docked at the bottom and
// the room made for it, and the reminder popup with the offer's price and four rewards over a
// screen. The files go to the test's folder; their paths are printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/ads/desktop/DesktopMediationNetwork.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/ads-notifications/ui/BannerSizeAndPositionHelper.hpp"
#include "game/ads-notifications/ui/RemoveAdsReminderPopup.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcesReward.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/StoreItemDisplayData.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace ScreenTest;
namespace fs = std::filesystem;

// The banner wanted on the screen.
class ShownBanner : public BannerAdsManager {
 public:
  bool IsBannerActive() const override { return true; }
};

// The base fixture's host is built before the members, which lets the window take its engine. The
// 540 by 960 window is exactly half the canvas reference size on both axes.
struct AdsFrames : ScreenFixture {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(540, 960)};
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<ModelTest::FakeProductProvider> products =
      std::make_shared<ModelTest::FakeProductProvider>();

  AdsFrames() {
    // Without the fonts the root is not started at all. A test body still runs after this, so each
    // one makes the same check first and skips.
    if (!Engyn::ReviewFontsInstalled()) return;
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<BannerAdsManager>().ToInstance(std::make_shared<ShownBanner>());
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<IGameProductProvider>().ToInstance(std::static_pointer_cast<IGameProductProvider>(products));
      // Bound to a method, so the stack is looked up when someone resolves the controller and not
      // when the binding is made.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            // Shares ownership with the stack's owner while pointing at the controller itself, so
            // the object stays alive as long as the resolved pointer does.
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    StartRoot();
  }

  // A screen canvas of the reference size with the board's moss behind.
  Engyn::Ref<Engyn::SceneObject> MossScreen() {
    auto screen = Engyn::SceneObject::Create("Screen");
    screen->AddComponent<Engyn::RectTransform>();
    screen->AddComponent<Engyn::Canvas>()->SetRenderMode(Engyn::RenderMode::ScreenSpaceOverlay);
    auto scaler = screen->AddComponent<Engyn::CanvasScaler>();
    scaler->SetUiScaleMode(Engyn::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    auto backdrop = Engyn::SceneObject::Create("Backdrop", screen->GetTransform());
    auto rect = backdrop->AddComponent<Engyn::RectTransform>();
    // Anchored to all four corners with no extra size, the backdrop fills its parent whatever the
    // canvas measures.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    backdrop->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.173f, 0.271f, 0.212f, 1.f));
    return screen;
  }
};

// The strip and the room for it come from two places the test does not connect: the network draws
// the placeholder, while ShownBanner is what reports a banner as active. Both have to be right for
// the frame to look right.
TEST_F(AdsFrames, TheBannerUnderTheWheel) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  auto screen = MossScreen();
  auto wheelTemplate = Engyn::Resources::Load<Engyn::SceneObject>("Board/LetterWheel");
  ASSERT_TRUE(wheelTemplate);
  auto wheel = Engyn::Instantiate(wheelTemplate, &screen->GetTransform(), false);
  // The network gets a pointer that does not own the runner, so the runner object is made first
  // and stays in scope until after the network is gone.
  auto runnerObject = Engyn::SceneObject::Create("Runner");
  auto runner = runnerObject->AddComponent<Lanternfold::Utils::EngynUpdateRunner>();
  Lanternfold::Ads::DesktopMediationNetwork network(
      std::shared_ptr<Lanternfold::Utils::ICoroutineRunner>(std::shared_ptr<void>(), runner.Get()));
  // Set ahead of the load, so the placeholder fills without a wait and the frames stepped below
  // are enough.
  network.SetFillDelay(0.f);
  network.LoadBanner(Lanternfold::Ads::MediationBannerSize::SMART,
                     Lanternfold::Ads::MediationBannerPosition::BOTTOM, "level_banner");
  // Loading and displaying are separate steps with frames between them: the runner needs frames to
  // carry the load through before the banner is asked to show.
  host.StepFrames(30);
  network.DisplayBanner();
  host.StepFrames(10);
  ASSERT_TRUE(network.Banner()) << "the placeholder strip";
  // The true includes inactive children in the search.
  auto helper = wheel->GetComponentInChildren<BannerSizeAndPositionHelper>(true);
  ASSERT_TRUE(helper);
  EXPECT_TRUE(helper->Applied()) << "room made for the banner";
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "banner-board");
  // An empty path means the frame was not written. Stopping here matters, because file_size throws
  // for a file that does not exist.
  ASSERT_FALSE(file.empty());
  // Only shows that an image of some substance was written. Nothing compares its pixels; the look
  // is judged by eye.
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

TEST_F(AdsFrames, TheRemoveAdsReminder) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  ProductData offer;
  // The same id is given to the popup's Init below, which is how the popup and this offer are tied
  // together. The offer has to be in the provider before the popup is made.
  offer.Product = Lanternfold::Purchase::Product("mg.remove_ads", "mg.remove_ads", 4.99f, "USD", "$4.99");
  auto display = std::make_shared<StoreItemDisplayData>(false, false, false, false);
  display->Reward = std::make_shared<ResourcesReward>(ResourcePool{{"gold", 500},
                                                                   {"hint_power_up", 3},
                                                                   {"no_ads", 1},
                                                                   {"super_hint_power_up", 2},
                                                                   {"select_power_up", 2}},
                                                      true);
  offer.DisplayData = display;
  products->Products.push_back(offer);
  auto screen = MossScreen();
  Engyn::Ref<FakeMap> map = screen->AddComponent<FakeMap>();
  stack->Push(Engyn::Ref<Lanternfold::GUIControl::UIViewController>(map));
  Settle();
  auto popup = UIStackControllerExtension::InstantiateAndPushView<RemoveAdsReminderPopup>(
      *stack, RemoveAdsReminderPopup::LoadPrefab(),
      [](RemoveAdsReminderPopup& p) { p.Init(nullptr, "mg.remove_ads"); });
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Settle());
  // Extra frames after the stack has settled, so the popup is drawn at rest.
  host.StepFrames(30);
  // Five resources go in, no_ads among them, and four children come out: one entry of the pool
  // gets no child of its own.
  EXPECT_EQ(popup->RewardsContainer()->ChildCount(), 4);
  const std::string file = Engyn::WriteReviewFrame(sdl, host, "ads-reminder");
  ASSERT_FALSE(file.empty());
  EXPECT_GT(fs::file_size(file), 1000u) << file;
}

}  // namespace
