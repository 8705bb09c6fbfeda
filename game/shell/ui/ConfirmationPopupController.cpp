/*
 * Runs a popup with one or two action buttons and a close button, set up through calls that return
 * the popup for chaining. Confirm, ConfirmSecondAction and Close share one path: BeginWayOut lets
 * the tap through or stops it, the button's own action runs, then FinishClose runs OnClose and the
 * base class's Close. SetTitleAndDescription brings back the one-button layout, so a second action
 * has to be set after it.
 */
#include "game/shell/ui/ConfirmationPopupController.hpp"

#include <memory>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

using Lanternfold::Locale::LocalizeTextKey;

namespace {
constexpr const char* kCloseSound = "btn_close";

// A copy runs, so an action may set the popup's actions again.
void Run(const std::function<void()>& action) {
  if (!action) return;
  std::function<void()> copy = action;
  copy();
}

// Either container may be missing from the template; the other is still switched.
void ShowOnly(const Engyn::Ref<Engyn::SceneObject>& shown, const Engyn::Ref<Engyn::SceneObject>& hidden) {
  if (shown) shown->SetActive(true);
  if (hidden) hidden->SetActive(false);
}
}  // namespace

Engyn::Ref<ConfirmationPopupController> ConfirmationPopupController::LoadTemplate() {
  return Engyn::Resources::Load<ConfirmationPopupController>(TemplateName);
}

Engyn::Ref<Lanternfold::GUIControl::UIStackController> ConfirmationPopupController::ScreenStack() {
  // The stack holds the popup: looked up at each use, never kept.
  return Lanternfold::Dependency::Services::Resolve<Lanternfold::GUIControl::UIStackController>();
}

Engyn::Ref<ConfirmationPopupController> ConfirmationPopupController::SpawnPopup() {
  return UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *ScreenStack(), LoadTemplate(), {}, true);
}

ConfirmationPopupController& ConfirmationPopupController::SetTitleAndDescription(
    const std::string& titleTid, const std::string& descTid, const std::vector<std::string>& paramsDesc) {
  // Resets an earlier choice to stay open on confirm.
  _closeOnConfirm = true;
  if (_titleText) _titleText->SetTextKey(titleTid);
  if (_descText) {
    auto key = std::make_shared<LocalizeTextKey>(descTid);
    for (const auto& param : paramsDesc) key->AddParamText(param);
    _descText->SetLocalizedTextKey(std::move(key));
  }
  ShowOnly(_oneButtonContainer, _twoButtonContainer);
  return *this;
}

ConfirmationPopupController& ConfirmationPopupController::SetConfirmationCallback(
    std::function<void()> onConfirm, const std::string& confirmTid) {
  _onConfirm = std::move(onConfirm);
  // An empty id takes the standard text; the one key goes to both the normal and the small label.
  auto key = std::make_shared<LocalizeTextKey>(confirmTid.empty() ? kStandardOKButton : confirmTid);
  if (_confirmButtonText) _confirmButtonText->SetLocalizedTextKey(key);
  if (_confirmButtonTextSmall) _confirmButtonTextSmall->SetLocalizedTextKey(key);
  return *this;
}

ConfirmationPopupController& ConfirmationPopupController::SetSecondActionConfirmationCallback(
    std::function<void()> onConfirm, const std::string& confirmTid) {
  // The layout changes even when the action is empty; that button then just closes the popup.
  ShowOnly(_twoButtonContainer, _oneButtonContainer);
  _onSecondActionConfirm = std::move(onConfirm);
  if (_confirmSecondButtonText)
    _confirmSecondButtonText->SetTextKey(confirmTid.empty() ? kStandardCancelButton : confirmTid);
  return *this;
}

ConfirmationPopupController& ConfirmationPopupController::SetCancelCallback(std::function<void()> onCancel) {
  _onCancel = std::move(onCancel);
  return *this;
}

ConfirmationPopupController& ConfirmationPopupController::HideCloseButton() {
  if (_closeButton) _closeButton->GetSceneObject().SetActive(false);
  return *this;
}

// A second tap while the popup hides (or the back key then) must not run an action again: a
// double tap on "leave the level" would take two lives.
bool ConfirmationPopupController::BeginWayOut(bool closes) {
  if (_closed) return false;
  // Set before the action runs, so an action that calls Close itself is stopped above and the
  // popup closes once. A confirm that keeps the popup open leaves this clear, and each further tap
  // plays the sound and runs the action again.
  if (closes) _closed = true;
  SoundPlayer::Play(kCloseSound);
  return true;
}

void ConfirmationPopupController::FinishClose() {
  Run(OnClose);
  // The base class is named because this class's own Close would stop at BeginWayOut, with _closed
  // already set.
  UIViewController::Close();
}

void ConfirmationPopupController::Confirm() {
  if (!BeginWayOut(_closeOnConfirm)) return;
  // Read before the action, which may set the popup up again: SetTitleAndDescription turns
  // _closeOnConfirm on, yet this tap must finish the way it began.
  const bool closes = _closeOnConfirm;
  Run(_onConfirm);
  if (closes) FinishClose();
}

void ConfirmationPopupController::ConfirmSecondAction() {
  if (!BeginWayOut(true)) return;
  Run(_onSecondActionConfirm);
  FinishClose();
}

// Closing counts as cancelling: neither confirm action runs here.
void ConfirmationPopupController::Close() {
  if (!BeginWayOut(true)) return;
  Run(_onCancel);
  FinishClose();
}
