#pragma once
#include <memory>
#include <string>

#include "framework/dependency/InstallerBase.hpp"
#include "framework/dependency/InstallerCategoryAttribute.hpp"
#include "framework/hardware/StorageAnalyzer.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Dependency {
class IResolutionContainer;
}

namespace Lanternfold::Hardware {

class EngynAppInfo;
class IosAppInfo;

struct HardwareSettingsData {
  // The app's id in the iOS store.
  std::string IosAppStoreId;
  // Store id and version name of the engine's own app facts; empty leaves the engine's.
  std::string StoreId;
  std::string AppShortVersion;
  StorageAnalyzerConfig StorageAnalyzer;

  template <class V>
  void Fields(V& v) {
    v("IosAppStoreId", IosAppStoreId);
    v("StoreId", StoreId);
    v("AppShortVersion", AppShortVersion);
    v("StorageAnalyzer", StorageAnalyzer);
  }
};

// Binds the hardware services, one instance each: the storage analyzer (never started here),
// the native utilities, and the device, memory, storage, app and network facts. The Android
// variants serve when the engine runs on Android, the iOS ones (over the native plug-in) on iOS;
// elsewhere (desktop and headless) the engine's own, since the others cannot answer without
// their platform's side.
class HardwareInstaller
    : public Dependency::InstallerBase<HardwareSettingsData, Dependency::InstallerCoreCategoryAttribute> {
  ENGYN_TYPE(HardwareInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;

  std::shared_ptr<IStorageAnalyzer> CreateStorageAnalyzer(Dependency::IResolutionContainer& container) const;
  // A new iOS app facts object with the iOS store id of the settings.
  std::shared_ptr<IosAppInfo> CreateIosAppInfo(Dependency::IResolutionContainer& container) const;
  // The given store id and version name, where not empty.
  void SetupEngynAppInfo(Dependency::IResolutionContainer& container, EngynAppInfo& appInfo) const;
};

void RegisterHardwareTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Hardware
