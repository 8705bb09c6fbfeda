#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/marketing/AndroidFirebaseAnalytics.hpp"
#include "framework/marketing/EmptyAppsFlyer.hpp"
#include "framework/marketing/EmptyFirebaseAnalytics.hpp"
#include "framework/marketing/ExternalAnalytics.hpp"
#include "framework/marketing/LanternfoldAppsFlyer.hpp"
#include "framework/marketing/LanternfoldMarketingAttributionManager.hpp"
#include "framework/marketing/MarketingInstallers.hpp"
#include "framework/marketing/RecordingAttributionClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/CommandReceiver.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Marketing;

class PlainAppInfo : public Engyn::Object, public Hardware::IAppInfo {
 public:
  std::string SeedId() override { return ""; }
  std::string Id() override { return "id"; }
  std::string StoreId() override { return "store-9"; }
  std::string Version() override { return "1"; }
  std::string ShortVersion() override { return "1.0"; }
  std::string Language() override { return "en"; }
  std::string Country() override { return ""; }
};

struct InstallFixture {
  std::shared_ptr<Engyn::App> app = std::make_shared<Engyn::App>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Attributes::FakeAttrStorage> storage = std::make_shared<Attributes::FakeAttrStorage>();
  Dependency::DependencyContainer container;

  explicit InstallFixture(Engyn::RuntimePlatform platform) { app->SetPlatform(platform); }
  void BindServices() {
    container.Bind<AppEvents::IAppEvents>().ToInstance(events);
    container.Bind<Attributes::IAttrStorage>(std::string("persistent")).ToInstance(storage);
    container.Bind<Login::IUserService>().ToInstance(std::make_shared<Login::FakeUserService>(77));
    container.Bind<Hardware::IAppInfo>().ToInstance(std::make_shared<PlainAppInfo>());
  }
};

TEST(AppsFlyerInstaller, TheRealTrackerOnAndroidWithItsSettingsAndTheEmptyOneElsewhere) {
  {
    InstallFixture f(Engyn::RuntimePlatform::Android);
    Engyn::Testing::ScopedApp scoped(f.app);
    auto installer = Engyn::ScriptableObject::Create<AppsFlyerInstaller>();
    installer->Settings.ActiveOnAndroid = true;
    installer->Settings.AppsFlyerDevKey = "key-1";
    installer->Settings.OneLinkId = "tmpl";
    installer->Settings.Advanced.OverrideAndroidId = "override.android";
    installer->InstallBindings(f.container);
    auto client = std::make_shared<RecordingAttributionClient>();
    f.container.Bind<IAttributionClient>().ToInstance(client);
    f.BindServices();
    auto tracker = std::dynamic_pointer_cast<LanternfoldAppsFlyer>(f.container.Resolve<IMarketingTracker>());
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->AppsFlyerKey, "key-1");
    EXPECT_EQ(client->Calls, (std::vector<std::string>{"CreateCallbackObject:AppsFlyerTrackerCallbacks",
                                                       "setAppsFlyerKey:key-1", "setAppID:override.android",
                                                       "setAppInviteOneLinkID:tmpl"}))
        << "set up by the container after the settings";
  }
  for (bool active : {true, false}) {
    InstallFixture f(Engyn::RuntimePlatform::LinuxPlayer);
    Engyn::Testing::ScopedApp scoped(f.app);
    auto installer = Engyn::ScriptableObject::Create<AppsFlyerInstaller>();
    installer->Settings.ActiveOnAndroid = active;
    installer->InstallBindings(f.container);
    f.BindServices();
    auto tracker = f.container.Resolve<IMarketingTracker>();
    EXPECT_EQ(std::dynamic_pointer_cast<EmptyAppsFlyer>(tracker) != nullptr, active);
  }
}

TEST(AppsFlyerInstaller, ADesktopFixtureDeliversItsConversionTextOnceAtTheStart) {
  Engyn::Testing::TempFolder folder{"mg_attribution"};
  const auto file = folder.Path() / "conversion.json";
  std::ofstream(file)
      << R"({"af_status": "Non-organic", "media_source": "af_app_invites", "af_referrer_uid": "77"})";
  InstallFixture f(Engyn::RuntimePlatform::LinuxPlayer);
  Engyn::Testing::ScopedApp scoped(f.app);
  AppsFlyerInstaller::SetDesktopFixture(file);
  auto trackers = Engyn::ScriptableObject::Create<AppsFlyerInstaller>();
  trackers->Settings.ActiveOnAndroid = true;
  trackers->InstallBindings(f.container);
  AppsFlyerInstaller::SetDesktopFixture(std::nullopt);
  auto marketing = Engyn::ScriptableObject::Create<MarketingInstaller>();
  marketing->InstallBindings(f.container);
  f.BindServices();
  marketing->Initialize(f.container);
  auto tracker = std::dynamic_pointer_cast<LanternfoldAppsFlyer>(f.container.Resolve<IMarketingTracker>());
  ASSERT_NE(tracker, nullptr);
  EXPECT_FALSE(tracker->ConversionData().Status) << "not before the service starts";
  f.events->TriggerGameWasLoaded();
  EXPECT_EQ(tracker->ConversionData().Referrer, std::optional<std::string>("77"));
  tracker->TrackInstall(false);
  EXPECT_EQ(tracker->ConversionData().Referrer, std::optional<std::string>("77")) << "once";
}

TEST(MarketingInstaller, TheManagerHoldsEveryBoundTrackerWithTheDebugSetting) {
  InstallFixture f(Engyn::RuntimePlatform::LinuxPlayer);
  Engyn::Testing::ScopedApp scoped(f.app);
  auto installer = Engyn::ScriptableObject::Create<MarketingInstaller>();
  installer->Settings.DebugMode = true;
  installer->InstallBindings(f.container);
  auto tracker = std::make_shared<EmptyAppsFlyer>();
  f.container.Bind<IMarketingTracker>().ToInstance(tracker);
  f.BindServices();
  installer->Initialize(f.container);
  auto manager = f.container.Resolve<IMarketingAttributionManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->DebugMode());
  EXPECT_EQ(manager->GetTracker("appsflyer"), tracker);
  EXPECT_EQ(f.storage->Text(LanternfoldMarketingAttributionManager::AppPreviouslyInstalledForMarketing),
            "True");
}

TEST(FirebaseAnalyticsInstaller, RegistersTheCommandFromStartUpWithThePlatformsService) {
  for (auto platform : {Engyn::RuntimePlatform::Android, Engyn::RuntimePlatform::LinuxPlayer}) {
    auto java = std::make_shared<Engyn::FakeJavaBridge>();
    auto previous = Engyn::JavaBridge::Set(java);
    {
      InstallFixture f(platform);
      Engyn::Testing::ScopedApp scoped(f.app);
      auto receiver = std::make_shared<ServerSync::CommandReceiver>();
      f.container.Bind<ServerSync::ICommandReceiver>().ToInstance(receiver);
      auto installer = Engyn::ScriptableObject::Create<FirebaseAnalytics::FirebaseAnalyticsInstaller>();
      installer->InstallBindings(f.container);
      installer->Initialize(f.container);
      auto analytics = f.container.Resolve<FirebaseAnalytics::IFirebaseAnalytics>();
      EXPECT_EQ(std::dynamic_pointer_cast<FirebaseAnalytics::AndroidFirebaseAnalytics>(analytics) != nullptr,
                platform == Engyn::RuntimePlatform::Android);
      EXPECT_THROW(
          receiver->RegisterCommand("external_analytics.send_events", [](ServerSync::STCCommand&) {}),
          Engyn::InvalidOperationError)
          << "already registered";
    }
    Engyn::JavaBridge::Set(previous);
  }
}

}  // namespace
