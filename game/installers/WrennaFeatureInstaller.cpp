#include "game/installers/WrennaFeatureInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/features/FeatureStorageManager.hpp"

void WrennaFeatureInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<FeatureStorageManager>(FeatureStorageManager::WrennaKey)
      .ToMethod([](Lanternfold::Dependency::IResolutionContainer&) {
        return std::make_shared<FeatureStorageManager>(FeatureStorageManager::WrennaKey);
      });
}
