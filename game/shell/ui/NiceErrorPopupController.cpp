/*
 * Loads the error popup's template, pushes an instance on the screen stack and fills it with fixed
 * connection-error texts. The error's code and message go to the log, not into those texts.
 */
#include "game/shell/ui/NiceErrorPopupController.hpp"

#include <string>
#include <utility>

#include "framework/base/Log.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<NiceErrorPopupController> NiceErrorPopupController::LoadTemplate() {
  return Engyn::Resources::Load<NiceErrorPopupController>(TemplateName);
}

// Dereferences the screen stack unchecked, so one must exist by the time of the call.
Engyn::Ref<NiceErrorPopupController> NiceErrorPopupController::SpawnPopup() {
  return UIStackControllerExtension::InstantiateAndPushView<NiceErrorPopupController>(
      *ScreenStack(), LoadTemplate(), {}, true);
}

NiceErrorPopupController& NiceErrorPopupController::Init(const Lanternfold::Base::Error& error,
                                                         std::function<void()> onClosePopup) {
  if (_buttonExtraInfo) _buttonExtraInfo->SetActive(false);
  SetTitleAndDescription(kTitleTid, kDescriptionTid);
  // The callback is copied here and moved into the cancel side next; swapping the two would hand
  // an emptied function to the confirmation.
  SetConfirmationCallback(onClosePopup, kButtonTid);
  SetCancelCallback(std::move(onClosePopup));
  Lanternfold::Base::Log::e("NiceErrorPopup: [" + std::to_string(error.Code) + "] " + error.Msg);
  return *this;
}

void NiceErrorPopupController::ToggleDebugInfo() {
  if (_debugObject) _debugObject->SetActive(!_debugObject->ActiveInHierarchy());
}
