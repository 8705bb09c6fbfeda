#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::FirebaseAnalytics {

// Binds the analytics service and the pushed command's handler, registered from start-up.
class FirebaseAnalyticsInstaller
    : public Dependency::InstallerBase<void, Dependency::InstallerExtensionCategoryAttribute>,
      public Dependency::IInitializable {
  ENGYN_TYPE(FirebaseAnalyticsInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

}  // namespace Lanternfold::FirebaseAnalytics

namespace Lanternfold::Marketing {

struct AppsFlyerSettings {
  struct AdvancedSettingsData {
    std::string OverrideIosId;
    std::string OverrideAndroidId;

    template <class V>
    void Fields(V& v) {
      v("OverrideIosId", OverrideIosId);
      v("OverrideAndroidId", OverrideAndroidId);
    }
  };
  // The service's developer key and invite template: settings, empty unless configured.
  std::string AppsFlyerDevKey;
  std::string OneLinkId;
  bool ActiveOnIOS = false;
  bool ActiveOnAndroid = false;
  AdvancedSettingsData Advanced;

  template <class V>
  void Fields(V& v) {
    v("AppsFlyerDevKey", AppsFlyerDevKey);
    v("OneLinkId", OneLinkId);
    v("ActiveOnIOS", ActiveOnIOS);
    v("ActiveOnAndroid", ActiveOnAndroid);
    v("Advanced", Advanced);
  }
};

// The attribution tracker when active on Android: the real one there, the empty one elsewhere.
class AppsFlyerInstaller : public Dependency::InstallerBase<AppsFlyerSettings> {
  ENGYN_TYPE(AppsFlyerInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;

  // Development runs on the desktop: the tracker over a client that delivers this file's
  // conversion text once at the service's start; none restores the empty tracker.
  static void SetDesktopFixture(std::optional<std::filesystem::path> fixture);
};

struct MarketingSettings {
  bool DebugMode = false;

  template <class V>
  void Fields(V& v) {
    v("DebugMode", DebugMode);
  }
};

// The attribution manager with every bound tracker, made right after installation.
class MarketingInstaller : public Dependency::InstallerBase<MarketingSettings>,
                           public Dependency::IInitializable {
  ENGYN_TYPE(MarketingInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

void RegisterMarketingTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Marketing
