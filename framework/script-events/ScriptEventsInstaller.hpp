#pragma once
#include <vector>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::ScriptEvents {

struct ScriptEventsInstallerSettings {
  // Kept with the asset; nothing reads them.
  std::vector<Engyn::Ref<Engyn::TextAsset>> ScriptFiles;
  template <class V>
  void Fields(V& v) {
    v("ScriptFiles", ScriptFiles);
  }
};

// Binds the script-event bus: the processor as IScriptEventProcessor (disposed with the
// container) and its action processor as IEventProcessor, the condition parsers (without "all"
// and "none") with their family parser, the script parser and the script bridge; at
// initialisation hands every bound bridge to the processor, in binding order.
class ScriptEventsInstaller : public Dependency::InstallerBase<ScriptEventsInstallerSettings,
                                                               Dependency::InstallerCoreCategoryAttribute>,
                              public Dependency::IInitializable {
  ENGYN_TYPE(ScriptEventsInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

// Registers the module's types for data files and the type walk.
void RegisterScriptEventsTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::ScriptEvents
