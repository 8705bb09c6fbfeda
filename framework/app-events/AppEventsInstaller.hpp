#pragma once
#include "framework/dependency/Installer.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::AppEvents {

// Binds the app events (their component under the services root's object), their disposal, and
// the default restarter, which any other IRestarter binding replaces.
class AppEventsInstaller : public Dependency::Installer {
  ENGYN_TYPE(AppEventsInstaller, (Dependency::Installer))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
};

// Registers the module's types for data files and the type walk.
void RegisterAppEventsTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::AppEvents
