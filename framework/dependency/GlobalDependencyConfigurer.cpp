#include "framework/dependency/GlobalDependencyConfigurer.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "platform/engyn/assets/Resources.hpp"

namespace Lanternfold::Dependency {

Engyn::Ref<GlobalDependencyConfigurer> GlobalDependencyConfigurer::Load() {
  return Engyn::Resources::Load<GlobalDependencyConfigurer>(ResourcePath);
}

void GlobalDependencyConfigurer::InstallBindings(IBindingContainer& container) {
  // A copy: an installer could change the asset's list while it installs.
  std::vector<Engyn::Ref<Installer>> installers = Installers;
  for (const auto& installer : installers)
    if (installer && installer->IsGlobal()) container.Install(Share(installer));
}

}  // namespace Lanternfold::Dependency
