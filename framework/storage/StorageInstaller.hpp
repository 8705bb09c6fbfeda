#pragma once
#include <memory>
#include <string>

#include "framework/dependency/InstallerBase.hpp"
#include "framework/storage/IAttrStorage.hpp"

namespace Lanternfold::Dependency {
class IResolutionContainer;
}

namespace Lanternfold::Storage {

// Set in the installer's configuration asset.
struct StorageInstallerSettings {
  std::string VolatilePrefix;
  std::string PersistentPrefix;

  template <class V>
  void Fields(V& v) {
    v("VolatilePrefix", VolatilePrefix);
    v("PersistentPrefix", PersistentPrefix);
  }
};

// Binds the app-wide storages: IAttrStorage under "volatile" is the preferences store, and
// "persistent" resolves to that same storage. Also makes the app's paths known.
class StorageInstaller : public Dependency::InstallerBase<StorageInstallerSettings> {
  ENGYN_TYPE(StorageInstaller, (InstallerBase))

 public:
  static constexpr const char* VolatileTag = "volatile";
  static constexpr const char* PersistentTag = "persistent";

  const std::string& VolatilePrefix() const { return Settings.VolatilePrefix; }
  const std::string& PersistentPrefix() const { return Settings.PersistentPrefix; }

  void InstallBindings(Dependency::IBindingContainer& container) override;

 protected:
  // The factories take what they need by value: the bindings outlive the installer object.
  [[nodiscard]] static std::shared_ptr<Attributes::IAttrStorage> CreateVolatileStorage(
      const std::string& prefix);
  [[nodiscard]] static std::shared_ptr<Attributes::IAttrStorage> CreatePersistentStorage(
      Dependency::IResolutionContainer& container);
};

}  // namespace Lanternfold::Storage
