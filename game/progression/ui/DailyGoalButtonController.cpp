#include "game/progression/ui/DailyGoalButtonController.hpp"

void DailyGoalButtonController::Init(MainMenuController& /*title*/) {
  ++_inits;
}

Engyn::Ref<Lanternfold::GUIControl::UIViewController> DailyGoalButtonController::ShowDailyGoalPopup(
    bool /*isAutoOpen*/) {
  ++_popupRequests;
  return {};
}

void DailyGoalButtonController::ShowToastMessage() {
  ++_toasts;
}
