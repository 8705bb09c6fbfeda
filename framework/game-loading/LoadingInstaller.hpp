#pragma once
#include "framework/dependency/InstallerBase.hpp"
#include "framework/gui/SceneGroup.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::GameLoading {

struct LoadingInstallerSettings {
  // Not applied: the engine has no target frame rate of its own yet.
  int32_t TargetFrameRate = 30;
  int32_t RetriesToShowSupportButton = 3;
  bool EditorDebugErrorHandling = true;
  float OperationFinishSpeed = 0.f;
  Engyn::Ref<ScenesManagement::SceneGroup> SceneGroup;

  template <class V>
  void Fields(V& v) {
    v("TargetFrameRate", TargetFrameRate);
    v("RetriesToShowSupportButton", RetriesToShowSupportButton);
    v("EditorDebugErrorHandling", EditorDebugErrorHandling);
    v("OperationFinishSpeed", OperationFinishSpeed);
    v("SceneGroup", SceneGroup);
  }
};

// Binds the loading manager with its settings and the default global error handler, and
// wires the handler to the command queue and the event tracker once they exist.
class LoadingInstaller
    : public Dependency::InstallerBase<LoadingInstallerSettings, Dependency::InstallerCoreCategoryAttribute,
                                       Dependency::InstallerOptions::ForceGlobal> {
  ENGYN_TYPE(LoadingInstaller, (InstallerBase))
 public:
  static constexpr const char* DebugHandlingTag = "debug_error_handling";

  void InstallBindings(Dependency::IBindingContainer& container) override;
};

// Registers the module's types (and the GUI stand-ins it uses) for data files.
void RegisterGameLoadingTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::GameLoading
