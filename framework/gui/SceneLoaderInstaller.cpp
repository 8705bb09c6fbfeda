/*
 * Makes one SceneLoader answer for ISceneLoader and registers the scene types under a shared
 * module name.
 */
#include "framework/gui/SceneLoaderInstaller.hpp"

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/gui/LoadingSceneGroup.hpp"
#include "framework/gui/SceneGroupAction.hpp"
#include "framework/gui/SceneLoader.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::ScenesManagement {

namespace {
constexpr const char* kModule = "Orlath.GUI";
}

void SceneLoaderInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // The loader itself holds the progress handlers and the finish flag, so a second instance would
  // not know the handlers added to the first.
  container.Bind<ISceneLoader>().ToSingle<SceneLoader>();
}

void RegisterScenesManagementTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<SceneGroup>(registry, kModule);
  Engyn::RegisterType<LoadingSceneGroup>(registry, kModule);
  Engyn::RegisterType<SceneLoaderInstaller>(registry, kModule);
  Engyn::RegisterComponent<SceneGroupAction>(registry, 0, kModule);
  // A second list beside the engine registry, naming the service types; the installer stands in
  // both.
  Base::OrlathAssemblies::AddModule(kModule)
      .Add<ISceneLoader>()
      .Add<SceneLoader>()
      .Add<SceneLoaderInstaller>();
}

}  // namespace Lanternfold::ScenesManagement
