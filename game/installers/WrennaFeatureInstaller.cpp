#include "game/installers/WrennaFeatureInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/WrennaFeatureSagaMapIconComponent.hpp"
#include "game/model/IPlayerSection.hpp"

void WrennaFeatureInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<FeatureStorageManager>(FeatureStorageManager::WrennaKey)
      .ToMethod([](Lanternfold::Dependency::IResolutionContainer&) {
        return std::make_shared<FeatureStorageManager>(FeatureStorageManager::WrennaKey);
      });
  container.Bind<WrennaFeatureSagaMapIconComponent>().ToSingle<WrennaFeatureSagaMapIconComponent>();
  container.Bind<IPlayerSection>().ToLookup<FeatureStorageManager>(FeatureStorageManager::WrennaKey);
}
