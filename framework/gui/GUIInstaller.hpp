#pragma once
#include <string>
#include <vector>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/gui/HudNotificationsData.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
class TypeInfo;
}  // namespace Engyn

namespace Lanternfold::GUIControl {

struct GUIInstallerSettings {
  Engyn::Ref<Engyn::SceneObject> GUIRootPrefab;
  GUIControl::HudNotificationsData HudNotificationsData;
  // Instantiated under the root, each made its last child.
  std::vector<Engyn::Ref<Engyn::SceneObject>> GUIRootExtraChildren;

  template <class V>
  void Fields(V& v) {
    v("GUIRootPrefab", GUIRootPrefab);
    v("HudNotificationsData", HudNotificationsData);
    v("GUIRootExtraChildren", GUIRootExtraChildren);
  }
};

// Brings the GUI into the container: the GUI root (instantiated once and kept across scene
// loads) with its stacks, layers, tooltip and HUD-notification controllers, one view-controller
// factory, a default close-app view and the GUI's script-event bridge, all made eagerly when
// the container initialises.
class GUIInstaller
    : public Dependency::InstallerBase<GUIInstallerSettings, Dependency::InstallerCoreCategoryAttribute>,
      public Dependency::IInitializable {
  ENGYN_TYPE(GUIInstaller, (InstallerBase))
 public:
  static constexpr const char* MissingRootText = "Could not load GUI root prefab.";

  class DefaultCloseAppView;

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;

  // Made on first use; throws MissingReferenceError (MissingRootText) without a template.
  Engyn::Ref<Engyn::SceneObject> Root();

  // "GUI_" and the type's name without every "Engyn", then every "View", then every "Controller".
  static std::string GetControllerFactoryPrefabName(const Engyn::TypeInfo& type);

 private:
  Engyn::Ref<Engyn::SceneObject> _root;
};

}  // namespace Lanternfold::GUIControl
