/*
 * Declares the update installer and its settings, whose popup reference is filled from the asset
 * through Fields and read when the bindings are installed.
 */
#pragma once
#include "framework/dependency/InstallerBase.hpp"
#include "game/shell/ui/SuggestedUpgradePopupController.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class TypeRegistry;
}

struct GameUpdateInstallerSettings {
  template <class V>
  void Fields(V& v) {
    // The visitor matches the field by this text, so renaming it cuts the link to assets that use
    // the old name.
    v("SuggestedUpdatePopup", SuggestedUpdatePopup);
  }
  Engyn::Ref<SuggestedUpgradePopupController> SuggestedUpdatePopup;
};

// Binds the suggested-upgrade manager with the popup template of its settings.
class GameUpdateInstaller
    : public Lanternfold::Dependency::InstallerBase<GameUpdateInstallerSettings,
                                                    Lanternfold::Dependency::InstallerGameCategoryAttribute> {
  ENGYN_TYPE(GameUpdateInstaller, (InstallerBase))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};

void RegisterGameUpdateInstallerTypes(Engyn::TypeRegistry& registry);
