#pragma once
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/InstallerCategoryAttribute.hpp"
#include "framework/dependency/InstallerUsageAttribute.hpp"
#include "framework/gui/SceneGroup.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::GameLoading {

// Binds the loading manager with its settings and the default global error handler, and
// wires the handler to the command queue and the event tracker once they exist.
class LoadingInstaller : public Dependency::Installer {
  ENGYN_TYPE(LoadingInstaller, (Dependency::Installer))
 public:
  static constexpr const char* DebugHandlingTag = "debug_error_handling";

  struct SettingsData {
    // Not applied: the engine has no target frame rate of its own yet.
    int32_t TargetFrameRate = 30;
    int32_t RetriesToShowSupportButton = 3;
    bool EditorDebugErrorHandling = true;
    float OperationFinishSpeed = 0.f;
    Engyn::Ref<GUIControl::SceneGroup> SceneGroup;

    template <class V>
    void Fields(V& v) {
      v("TargetFrameRate", TargetFrameRate);
      v("RetriesToShowSupportButton", RetriesToShowSupportButton);
      v("EditorDebugErrorHandling", EditorDebugErrorHandling);
      v("OperationFinishSpeed", OperationFinishSpeed);
      v("SceneGroup", SceneGroup);
    }
  };
  SettingsData Settings;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Settings", Settings);
  }

  static const Dependency::InstallerCategoryAttribute& CategoryAttribute();
  const Dependency::InstallerUsageAttribute* UsageAttribute() const override;
  void InstallBindings(Dependency::IBindingContainer& container) override;
};

// Registers the module's types (and the GUI stand-ins it uses) for data files.
void RegisterGameLoadingTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::GameLoading
