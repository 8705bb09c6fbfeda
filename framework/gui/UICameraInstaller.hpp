#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::UIComponents {

struct UICameraInstallerSettings {
  Engyn::Ref<Engyn::SceneObject> UICameraPrefab;
  template <class V>
  void Fields(V& v) {
    v("UICameraPrefab", UICameraPrefab);
  }
};

// Makes the one UI camera from its template at start-up, keeps it across scene loads and hands
// it out as the UICameraHandler service.
class UICameraInstaller
    : public Dependency::InstallerBase<UICameraInstallerSettings, Dependency::InstallerCoreCategoryAttribute>,
      public Dependency::IInitializable {
  ENGYN_TYPE(UICameraInstaller, (InstallerBase))
 public:
  static constexpr const char* MissingPrefabText = "Could not load prefab.";

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;

  // The camera object, made from the template on first use; MissingReferenceError without one.
  Engyn::Ref<Engyn::SceneObject> CameraGameObject();

 private:
  Engyn::Ref<Engyn::SceneObject> _cameraGameObject;
};

}  // namespace Lanternfold::UIComponents
