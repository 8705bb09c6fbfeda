/*
 * Binds the update manager to a factory that hands it the popup template from the installer's
 * settings.
 */
#include "game/installers/GameUpdateInstaller.hpp"

#include <memory>

#include "framework/dependency/IBindingContainer.hpp"
#include "game/shell/ui/GameUpdateManager.hpp"
#include "platform/engyn/core/Reflection.hpp"

void GameUpdateInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  // Copied into a local so that the factory captures the reference by value and not the installer,
  // which may be gone when it runs.
  Engyn::Ref<SuggestedUpgradePopupController> popup = Settings.SuggestedUpdatePopup;
  container.Bind<GameUpdateManager>().ToMethod([popup](Lanternfold::Dependency::IResolutionContainer&) {
    return std::make_shared<GameUpdateManager>(popup);
  });
}

void RegisterGameUpdateInstallerTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<GameUpdateInstaller>(registry, "game");
}
