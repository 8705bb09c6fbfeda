#include "game/installers/TriviaFeatureInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/TriviaFeatureSagaMapIconComponent.hpp"
#include "game/model/IPlayerSection.hpp"

void TriviaFeatureInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<FeatureStorageManager>(FeatureStorageManager::TriviaKey)
      .ToMethod([](Lanternfold::Dependency::IResolutionContainer&) {
        return std::make_shared<FeatureStorageManager>(FeatureStorageManager::TriviaKey);
      });
  container.Bind<TriviaFeatureSagaMapIconComponent>().ToSingle<TriviaFeatureSagaMapIconComponent>();
  container.Bind<IPlayerSection>().ToLookup<FeatureStorageManager>(FeatureStorageManager::TriviaKey);
}
