/*
 * Loads the popup's template, collects what confirming does, and runs it before the popup closes.
 */
#include "game/shell/ui/ConfirmQuitLevelPopupController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<ConfirmQuitLevelPopupController> ConfirmQuitLevelPopupController::LoadTemplate() {
  return Engyn::Resources::Load<ConfirmQuitLevelPopupController>(TemplateName);
}

void ConfirmQuitLevelPopupController::AddConfirmAction(std::function<void()> action) {
  // The chain below calls both of its parts unchecked, so an empty action must not get in.
  if (!action) return;
  if (!ConfirmAction) {
    ConfirmAction = std::move(action);
    return;
  }
  // Each call wraps the chain so far, so actions added as A, B, C run in that order.
  ConfirmAction = [first = std::move(ConfirmAction), then = std::move(action)] {
    first();
    then();
  };
}

void ConfirmQuitLevelPopupController::OnConfirm() {
  // A copy runs: the action may leave the screen and this popup with it.
  if (std::function<void()> action = ConfirmAction) action();
  SoundPlayer::Play("btn_main");
  Close();
}
