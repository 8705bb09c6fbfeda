#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::ScriptEvents {

// Binds the script-event bus: the processor as IScriptEventProcessor (disposed with the
// container) and its action processor as IEventProcessor; at initialisation hands every bound
// bridge to the processor, in binding order.
class ScriptEventsInstaller
    : public Dependency::InstallerBase<void, Dependency::InstallerCoreCategoryAttribute>,
      public Dependency::IInitializable {
  ENGYN_TYPE(ScriptEventsInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

// Registers the module's types for data files and the type walk.
void RegisterScriptEventsTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::ScriptEvents
