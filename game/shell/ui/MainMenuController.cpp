#include "game/shell/ui/MainMenuController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/shell/ui/RestartManager.hpp"

void MainMenuController::OnLoad() {
  // The restart manager lives from the title's first load on.
  (void)Lanternfold::Dependency::Services::Resolve<RestartManager>();
  UIViewController::OnLoad();
}
