/*
 * Binds the analytics and marketing services into the dependency container. Each installer chooses
 * implementations by platform and settings, and two of them also resolve their services in
 * Initialize so that these exist without anyone asking for them. AppsFlyerInstaller contributes a
 * tracker under IMarketingTracker, and MarketingInstaller's manager collects whatever is bound
 * under that interface. The two meet only through the container.
 */
#include "framework/marketing/MarketingInstallers.hpp"

#include <memory>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/marketing/AndroidFirebaseAnalytics.hpp"
#include "framework/marketing/DesktopAttributionClient.hpp"
#include "framework/marketing/EmptyAppsFlyer.hpp"
#include "framework/marketing/EmptyFirebaseAnalytics.hpp"
#include "framework/marketing/ExternalAnalytics.hpp"
#include "framework/marketing/LanternfoldAppsFlyer.hpp"
#include "framework/marketing/LanternfoldMarketingAttributionManager.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::FirebaseAnalytics {

void FirebaseAnalyticsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Binds the installer itself as an IInitializable, which is how its Initialize can be reached
  // after the bindings are in place.
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  if (Engyn::App::Current().Platform() == Engyn::RuntimePlatform::Android) {
    container.Bind<IFirebaseAnalytics>().ToSingle<AndroidFirebaseAnalytics>();
  } else {
    container.Bind<IFirebaseAnalytics>().ToSingle<EmptyFirebaseAnalytics>();
  }
  container.Bind<ExternalAnalytics>().ToSingle<ExternalAnalytics>();
}

void FirebaseAnalyticsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // The results are dropped: the calls are there to have both objects made.
  container.Resolve<IFirebaseAnalytics>();
  container.Resolve<ExternalAnalytics>();
}

}  // namespace Lanternfold::FirebaseAnalytics

namespace Lanternfold::Marketing {

namespace {
// A function-local static is created on first use, so it does not depend on the order in which
// globals are initialised.
std::optional<std::filesystem::path>& DesktopFixture() {
  static std::optional<std::filesystem::path> fixture;
  return fixture;
}
}  // namespace

void AppsFlyerInstaller::SetDesktopFixture(std::optional<std::filesystem::path> fixture) {
  // Takes effect at the next InstallBindings; a client binding made earlier holds its own copy of
  // the path.
  DesktopFixture() = std::move(fixture);
}

void AppsFlyerInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // This one switch governs every platform here: when it is off, not even the empty tracker is
  // bound.
  if (!Settings.ActiveOnAndroid) return;
  const Engyn::App& app = Engyn::App::Current();
  // An editor run counts as desktop even when its platform reads Android, so a fixture can be used
  // there.
  const bool android = !app.IsEditor() && app.Platform() == Engyn::RuntimePlatform::Android;
  if (!android && DesktopFixture()) {
    container.BindDefault<IAttributionClient>().ToMethod(
        [fixture = *DesktopFixture()](Dependency::IResolutionContainer&) {
          return std::make_shared<DesktopAttributionClient>(fixture);
        });
  } else if (android) {
    container.BindDefault<IAttributionClient>().ToSingle<EmptyAttributionClient>();
  } else {
    // Only the Android build has the service's client; elsewhere the empty tracker answers.
    container.Bind<EmptyAppsFlyer>().ToSingle<EmptyAppsFlyer>();
    // The lookups point both interfaces at the EmptyAppsFlyer binding, so the tracker that is used
    // is also the one that gets disposed.
    container.Bind<IMarketingTracker>().ToLookup<EmptyAppsFlyer>();
    container.Bind<Engyn::IDisposable>().ToLookup<EmptyAppsFlyer>();
    return;
  }
  // The lambda runs at resolution, so it takes a copy of the settings and does not refer back to
  // the installer.
  const AppsFlyerSettings settings = Settings;
  container.Bind<LanternfoldAppsFlyer>().ToMethod([settings](Dependency::IResolutionContainer&) {
    auto tracker = std::make_shared<LanternfoldAppsFlyer>();
    tracker->SetApplicationId(settings.Advanced.OverrideAndroidId);
    tracker->AppsFlyerKey = settings.AppsFlyerDevKey;
    tracker->OneLinkId = settings.OneLinkId;
    return tracker;
  });
  container.Bind<IMarketingTracker>().ToLookup<LanternfoldAppsFlyer>();
  container.Bind<Engyn::IDisposable>().ToLookup<LanternfoldAppsFlyer>();
}

void MarketingInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  const bool debugMode = Settings.DebugMode;
  container.Bind<IMarketingAttributionManager>().ToMethod(
      [](Dependency::IResolutionContainer&) {
        return std::make_shared<LanternfoldMarketingAttributionManager>();
      },
      [debugMode](Dependency::IResolutionContainer& c,
                  const std::shared_ptr<LanternfoldMarketingAttributionManager>& manager) {
        manager->SetDebugMode(debugMode);
        // Adds each bound tracker under its own name; two with the same name make AddTracker throw
        // while the manager is being resolved.
        for (const auto& tracker : c.ResolveList<IMarketingTracker>()) manager->AddTracker(tracker);
      });
  container.Bind<Engyn::IDisposable>().ToLookup<IMarketingAttributionManager>();
}

void MarketingInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // Has the manager made now, so that it is listening when the game load is announced.
  container.Resolve<IMarketingAttributionManager>();
}

// Makes the three installers known to the type registry, all under the "orlath" name.
void RegisterMarketingTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<FirebaseAnalytics::FirebaseAnalyticsInstaller>(registry, "orlath");
  Engyn::RegisterType<AppsFlyerInstaller>(registry, "orlath");
  Engyn::RegisterType<MarketingInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::Marketing
