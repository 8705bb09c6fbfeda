#include "framework/dependency/DependencyTypes.hpp"

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/DependencyConfigurer.hpp"
#include "framework/dependency/GlobalDependencyConfigurer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/IInstaller.hpp"
#include "framework/dependency/InitializableManager.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/dependency/StandaloneContainer.hpp"
#include "framework/dependency/SubInstaller.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::Dependency {

namespace {
constexpr const char* kModule = "Orlath.Dependency";
}

void RegisterDependencyTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<Installer>(registry, kModule);
  Engyn::RegisterType<GlobalDependencyConfigurer>(registry, kModule);
  Engyn::RegisterComponent<Services>(registry, 0, kModule);
  Engyn::RegisterComponent<DependencyConfigurer>(registry, DependencyConfigurer::ExecutionOrder, kModule);

  Base::OrlathAssemblies::AddModule(kModule)
      .Add<IInstaller>()
      .Add<IInitializable>()
      .Add<Installer>()
      .Add<SubInstaller>()
      .Add<GlobalDependencyConfigurer>()
      .Add<DependencyConfigurer>()
      .Add<Services>()
      .Add<InitializableManager>()
      .Add<StandaloneContainer>();
}

}  // namespace Lanternfold::Dependency
