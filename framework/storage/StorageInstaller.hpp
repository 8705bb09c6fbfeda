#pragma once
#include <memory>
#include <string>

#include "framework/dependency/Installer.hpp"
#include "framework/storage/IAttrStorage.hpp"

namespace Lanternfold::Dependency {
class IResolutionContainer;
}

namespace Lanternfold::Storage {

// Binds the app-wide storages: IAttrStorage under "volatile" is the preferences store, and
// "persistent" resolves to that same storage. Also makes the app's paths known.
class StorageInstaller : public Dependency::Installer {
  ENGYN_TYPE(StorageInstaller, (Dependency::Installer))

 public:
  static constexpr const char* VolatileTag = "volatile";
  static constexpr const char* PersistentTag = "persistent";

  // Set in the installer's configuration asset.
  struct SettingsData {
    std::string VolatilePrefix;
    std::string PersistentPrefix;

    template <class V>
    void Fields(V& v) {
      v("VolatilePrefix", VolatilePrefix);
      v("PersistentPrefix", PersistentPrefix);
    }
  };
  SettingsData Settings;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Settings", Settings);
  }

  const std::string& VolatilePrefix() const { return Settings.VolatilePrefix; }
  const std::string& PersistentPrefix() const { return Settings.PersistentPrefix; }

  void InstallBindings(Dependency::IBindingContainer& container) override;

 protected:
  // The factories take what they need by value: the bindings outlive the installer object.
  static std::shared_ptr<Attributes::IAttrStorage> CreateVolatileStorage(const std::string& prefix);
  static std::shared_ptr<Attributes::IAttrStorage> CreatePersistentStorage(
      Dependency::IResolutionContainer& container);
};

}  // namespace Lanternfold::Storage
