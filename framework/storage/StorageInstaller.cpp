#include "framework/storage/StorageInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/storage/PlayerPrefsAttrStorage.hpp"

namespace Lanternfold::Storage {

using Attributes::IAttrStorage;

std::shared_ptr<IAttrStorage> StorageInstaller::CreateVolatileStorage(const std::string& prefix) {
  auto storage = std::make_shared<Attributes::PlayerPrefsAttrStorage>();
  storage->Prefix = prefix;
  return storage;
}

std::shared_ptr<IAttrStorage> StorageInstaller::CreatePersistentStorage(
    Dependency::IResolutionContainer& container) {
  return container.Resolve<IAttrStorage>(VolatileTag);
}

void StorageInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Both storages land in the preferences store, which holds the login id: its file is written
  // for the user alone (0600) by the engine's preferences. The security token is not there but in
  // the keychain.
  container.Bind<IAttrStorage>(VolatileTag)
      .ToMethod([prefix = Settings.VolatilePrefix](Dependency::IResolutionContainer&) {
        return CreateVolatileStorage(prefix);
      });
  container.Bind<IAttrStorage>(PersistentTag).ToMethod(&CreatePersistentStorage);
  IO::PathsManager::Init();
}

}  // namespace Lanternfold::Storage
