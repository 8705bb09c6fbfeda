/*
 * Shows a duel's confirmation and error popups, handing the caller's callbacks to the popup. If a
 * popup cannot be spawned, the flow goes on without it: Confirm runs onConfirm and ShowError runs
 * onClose.
 */
#include "game/modes/duel/ui/DuelPopups.hpp"

#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/NiceErrorPopupController.hpp"

void DuelPopups::Confirm(const std::string& titleKey, const std::string& descriptionKey,
                         const std::string& buttonKey, std::function<void()> onConfirm,
                         std::function<void()> onClose) {
  auto popup = ConfirmationPopupController::SpawnPopup();
  // Without the popup's template the answer is the confirmation: a duel is never stuck.
  if (!popup) {
    // Runs before Confirm returns, so callers must be ready for the answer during the call itself.
    if (onConfirm) onConfirm();
    return;
  }
  popup->SetTitleAndDescription(titleKey, descriptionKey, {})
      .SetConfirmationCallback(std::move(onConfirm), buttonKey)
      .SetCancelCallback(std::move(onClose));
}

void DuelPopups::ShowError(const Lanternfold::Base::Error& error, std::function<void()> onClose) {
  auto popup = NiceErrorPopupController::SpawnPopup();
  if (!popup) {
    // The error counts as closed at once, so whatever waits for the closing still goes on.
    if (onClose) onClose();
    return;
  }
  popup->Init(error, std::move(onClose));
}
