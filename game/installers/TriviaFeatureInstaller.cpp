#include "game/installers/TriviaFeatureInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/features/KeptFeatureSection.hpp"
#include "game/features/TriviaFeatureSagaMapIconComponent.hpp"
#include "game/model/IPlayerSection.hpp"

void TriviaFeatureInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  // The section kept as read until the feature's own storage manager is bound.
  container.Bind<KeptFeatureSection>(kStorageKey)
      .ToMethod([](Lanternfold::Dependency::IResolutionContainer&) {
        return std::make_shared<KeptFeatureSection>(kStorageKey);
      });
  container.Bind<TriviaFeatureSagaMapIconComponent>().ToSingle<TriviaFeatureSagaMapIconComponent>();
  container.Bind<IPlayerSection>().ToLookup<KeptFeatureSection>(kStorageKey);
}
