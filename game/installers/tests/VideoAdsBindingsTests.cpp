// The video ads' bindings of the services installer: the configuration model's ads settings, and
// the game's manager over the ads layer, or the simulated one when the preference asks for it.
#include <gtest/gtest.h>

#include <memory>

#include "framework/ads/LanternfoldAdsManager.hpp"
#include "framework/ads/testing/ScriptedMediationNetwork.hpp"
#include "framework/ads/testing/ScriptedSurveyNetwork.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/ads-notifications/ui/GameVideoAdsManager.hpp"
#include "game/ads-notifications/ui/GameVideoAdsManagerEmpty.hpp"
#include "game/installers/GameInstaller.hpp"
#include "game/installers/GameServicesInstaller.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/model/ConfigModel.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold;

// Gives each test its own preferences, host and container, and puts the earlier preferences back
// afterwards. A test calls Install first and resolves from the container after that. The type
// registry is static, so its registration is shared by all tests of the process.
struct VideoAdsBindings : ::testing::Test {
  VideoAdsBindings() {
    static Engyn::TypeRegistry registry;
    static bool done = (RegisterGameTypes(registry), true);
    (void)done;
  }
  // The destructor's body runs before the members are destroyed, so the earlier preferences are
  // current again while the container and host are being torn down.
  ~VideoAdsBindings() override { Engyn::Prefs::SetCurrent(previous); }

  // Binds the fakes and runs both installers. The preference is written first, so the choice
  // between the real and the simulated manager finds it whenever it is read.
  void Install(bool simulated) {
    prefs->SetInt(GameServicesInstaller::AdsSimulatedPreference, simulated ? 1 : 0);
    // One runner serves both the ads manager and the container's ICoroutineRunner binding, so
    // their coroutines share one fake scheduler.
    auto runner =
        std::make_shared<Utils::UpdateCoroutineRunner>(std::make_shared<Utils::FakeUpdateScheduler>());
    // Kept under its concrete type so that the tests can ask IsEnabled on the very object bound as
    // IAdsManager.
    ads = std::make_shared<Ads::LanternfoldAdsManager>(
        std::make_shared<Ads::Testing::ScriptedMediationNetwork>(),
        std::make_shared<Ads::Testing::ScriptedSurveyNetwork>(), runner, 30.f);
    container.Bind<AppEvents::IAppEvents>().ToInstance(std::make_shared<AppEvents::FakeAppEvents>());
    container.Bind<ServerSync::IEventTracker>().ToInstance(std::make_shared<ServerSync::FakeEventTracker>());
    container.Bind<Utils::ICoroutineRunner>().ToInstance(runner);
    container.Bind<Ads::IAdsManager>().ToInstance(ads);
    Engyn::ScriptableObject::Create<GameInstaller>()->InstallBindings(container);
    Engyn::ScriptableObject::Create<GameServicesInstaller>()->InstallBindings(container);
  }

  // The order of these two members matters: members are initialised in declaration order, and the
  // next one passes prefs to SetCurrent. Swapped, it would install a null pointer.
  std::shared_ptr<Engyn::Prefs> prefs = std::make_shared<Engyn::Prefs>();
  std::shared_ptr<Engyn::Prefs> previous = Engyn::Prefs::SetCurrent(prefs);
  Engyn::HeadlessHost host;
  Dependency::DependencyContainer container;
  std::shared_ptr<Ads::LanternfoldAdsManager> ads;
};

TEST_F(VideoAdsBindings, TheGameManagerOverTheAdsLayerAndTheConfigurationsSettings) {
  Install(false);
  auto settings = container.Resolve<IVideoAdsDataProvider>();
  // Compares pointers, so the settings must be the object the configuration model itself holds,
  // not a copy with equal values.
  EXPECT_EQ(settings, std::static_pointer_cast<IVideoAdsDataProvider>(
                          container.Resolve<ConfigModel>()->VideoAdsData()));
  EXPECT_EQ(settings->InterstitialRemainingWordsLoading(), 1) << "the board loads at the last word";
  auto manager = container.Resolve<IGameVideoAdsManager>();
  // The interface and the concrete class are two bindings. Comparing the raw pointers shows that
  // both lead to one manager, so its state is not split in two.
  auto* game = dynamic_cast<GameVideoAdsManager*>(manager.get());
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(container.Resolve<GameVideoAdsManager>().get(), game);
  EXPECT_EQ(manager->VideoAdsDataProvider(), settings);
  EXPECT_TRUE(ads->IsEnabled()) << "its start enables the ads layer";
}

TEST_F(VideoAdsBindings, ThePreferenceBindsTheSimulatedManager) {
  Install(true);
  // Same bindings as in the test above, with only the preference changed. The ads layer staying
  // disabled shows that resolving this manager does not start it as the real one does.
  auto manager = container.Resolve<IGameVideoAdsManager>();
  ASSERT_NE(dynamic_cast<GameVideoAdsManagerEmpty*>(manager.get()), nullptr);
  EXPECT_EQ(manager->SurveyWallState(), AdState::AVAILABLE);
  EXPECT_FALSE(ads->IsEnabled()) << "the ads layer is left alone";
}

}  // namespace
