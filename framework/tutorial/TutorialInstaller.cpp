#include "framework/tutorial/TutorialInstaller.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/Services.hpp"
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
  // The manager is made at the first game-was-loaded, not here: its factory and the player's
  // record reach services that a logged-in start is still resolving at initialisation.
  auto events = container.Resolve<AppEvents::IAppEvents>();
  if (!events) return;
  events->GameWasLoaded().Add(0, [] {
    // Runs from the app events, outside any resolution the container could hand in.
    if (auto manager = Dependency::Services::Find<TutorialManager>()) manager->Start();
  });
}

void RegisterTutorialTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<TutorialInstaller>(registry, kModule);
  Base::OrlathAssemblies::AddModule(kModule)
      .Add<ITutorialManager>()
      .Add<TutorialManager>()
      .Add<TutorialInstaller>();
}

}  // namespace Lanternfold::Tutorial
