#include "framework/tutorial/TutorialInstaller.hpp"

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/tutorial/TutorialFactory.hpp"
#include "framework/tutorial/TutorialManager.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Tutorial {

namespace {
constexpr const char* kModule = "Orlath.Tutorial";
}

void TutorialInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  container.Bind<ITutorialFactory>().ToSingle<TutorialFactory>();
  container.Bind<TutorialManager>().ToSingle<TutorialManager>();
  container.Bind<ITutorialManager>().ToLookup<TutorialManager>();
  container.Bind<Engyn::IDisposable>().ToLookup<TutorialManager>();
}

void TutorialInstaller::Initialize(Dependency::IResolutionContainer& container) {
  (void)container.Resolve<ITutorialManager>();
}

void RegisterTutorialTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<TutorialInstaller>(registry, kModule);
  Base::OrlathAssemblies::AddModule(kModule)
      .Add<ITutorialManager>()
      .Add<TutorialManager>()
      .Add<TutorialInstaller>();
}

}  // namespace Lanternfold::Tutorial
