#include "game/installers/WrennaFeatureInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "game/features/KeptFeatureSection.hpp"
#include "game/features/WrennaFeatureSagaMapIconComponent.hpp"
#include "game/model/IPlayerSection.hpp"

void WrennaFeatureInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  // The section kept as read until the feature's own storage manager is bound.
  container.Bind<KeptFeatureSection>(kStorageKey)
      .ToMethod([](Lanternfold::Dependency::IResolutionContainer&) {
        return std::make_shared<KeptFeatureSection>(kStorageKey);
      });
  container.Bind<WrennaFeatureSagaMapIconComponent>().ToSingle<WrennaFeatureSagaMapIconComponent>();
  container.Bind<IPlayerSection>().ToLookup<KeptFeatureSection>(kStorageKey);
}
