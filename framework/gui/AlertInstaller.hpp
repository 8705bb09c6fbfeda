#pragma once
#include "framework/dependency/InstallerBase.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {
class SceneObject;
}

namespace Lanternfold::Alert {

struct AlertInstallerSettings {
  bool UseNativeAlert = false;
  Engyn::Ref<Engyn::SceneObject> EngynAlertViewTemplate;

  template <class V>
  void Fields(V& v) {
    v("UseNativeAlert", UseNativeAlert);
    v("EngynAlertViewTemplate", EngynAlertViewTemplate);
  }
};

// Binds the alert prototype: the platform's own dialog when asked for and the app runs on a
// phone, the in-game alert otherwise; and the script bridge of "action.alert".
class AlertInstaller : public Dependency::InstallerBase<AlertInstallerSettings> {
  ENGYN_TYPE(AlertInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;

  static bool IsNativeViewAvailable();
  // The installed show and hide of the in-game alert: its object as a screen-space overlay.
  static void ShowEngynAlert(Engyn::SceneObject& object);
  static void HideEngynAlert(Engyn::SceneObject& object);
};

}  // namespace Lanternfold::Alert
