#include "game/shell/ui/MainMenuController.hpp"

void MainMenuController::OnLoad() {
  UIViewController::OnLoad();
}
