#include "game/installers/PiggyBankInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/store/PiggyBankStorageManager.hpp"

void PiggyBankInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<PiggyBankStorageManager>().ToSingle<PiggyBankStorageManager>();
  container.Bind<IPlayerSection>().ToLookup<PiggyBankStorageManager>();
}
