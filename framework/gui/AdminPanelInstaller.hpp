/*
 * Keeps the admin panel's settings readable and its installer usable in an installer list, while
 * both of its entry points are empty.
 */
#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/gui/ButtonPosition.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::AdminPanel {

struct AdminPanelInstallerSettings {
  Engyn::Ref<Engyn::SceneObject> AdminPanelCanvas;
  Engyn::Ref<Engyn::SceneObject> FloatingPanelControllerTemplate;
  float AdminPanelButtonHoldTimeToOpen = 1.0f;
  // The type is written with its namespace because the member bears the same name and hides it
  // inside the struct.
  AdminPanel::ButtonPosition ButtonPosition = AdminPanel::ButtonPosition::TopLeft;

  // Hands each setting to the visitor under a fixed name. A new setting has to be added here too,
  // or visitors will not see it.
  template <class V>
  void Fields(V& v) {
    v("AdminPanelCanvas", AdminPanelCanvas);
    v("FloatingPanelControllerTemplate", FloatingPanelControllerTemplate);
    v("AdminPanelButtonHoldTimeToOpen", AdminPanelButtonHoldTimeToOpen);
    v("ButtonPosition", ButtonPosition);
  }
};

// The admin panel's entry point. The panel is not part of this game: it binds and starts nothing.
class AdminPanelInstaller : public Dependency::InstallerBase<AdminPanelInstallerSettings>,
                            public Dependency::IInitializable {
  ENGYN_TYPE(AdminPanelInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer&) override {}
  void Initialize(Dependency::IResolutionContainer&) override {}
};

}  // namespace Lanternfold::AdminPanel
