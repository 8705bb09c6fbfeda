/*
 * Turns a press in the popup into a single yes or no for the callback given to Init. The ways out
 * hide the popup first and then go through Answer, which uses the callback up.
 */
#include "game/shell/ui/SuggestedUpgradePopupController.hpp"

#include <utility>

#include "platform/engyn/controls/Button.hpp"

void SuggestedUpgradePopupController::OnAwake() {
  UIViewController::OnAwake();
  if (_shopButton) {
    // Leaves one listener on the button, so one press makes one call.
    _shopButton->OnClick().RemoveAllListeners();
    _shopButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &SuggestedUpgradePopupController::OpenShop));
  }
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &SuggestedUpgradePopupController::ClosePopup));
  }
}

void SuggestedUpgradePopupController::OpenShop() {
  Hide();
  Answer(true);
}

void SuggestedUpgradePopupController::ClosePopup() {
  Hide();
  Answer(false);
}

void SuggestedUpgradePopupController::Close() {
  ClosePopup();
}

void SuggestedUpgradePopupController::DefaultButtonBehaviour() {
  Hide();
  Answer(false);
}

void SuggestedUpgradePopupController::Answer(bool goToShop) {
  // Emptied before the call, so a second press finds nothing, and a callback set by Init during
  // the call is not wiped.
  if (GoToShop answer = std::exchange(_goToShop, nullptr)) answer(goToShop);
}
