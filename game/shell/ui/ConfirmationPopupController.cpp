#include "game/shell/ui/ConfirmationPopupController.hpp"

#include <memory>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<ConfirmationPopupController> ConfirmationPopupController::LoadTemplate() {
  return Engyn::Resources::Load<ConfirmationPopupController>(TemplateName);
}

void ConfirmationPopupController::OnAwake() {
  UIViewController::OnAwake();
  if (_confirmButton) {
    _confirmButton->OnClick().RemoveAllListeners();
    _confirmButton->OnClick().AddListener(
        Engyn::Action<>::Bind(this, &ConfirmationPopupController::OnConfirm));
  }
  if (_secondButton) {
    _secondButton->OnClick().RemoveAllListeners();
    _secondButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &ConfirmationPopupController::OnSecond));
  }
}

void ConfirmationPopupController::SetTitleAndDescription(const std::string& titleTid,
                                                         const std::string& descTid,
                                                         const std::vector<std::string>& params) {
  if (_titleText) _titleText->SetTextKey(titleTid);
  if (_descriptionText) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(descTid);
    for (const auto& p : params) key->AddParamText(p);
    _descriptionText->SetLocalizedTextKey(key);
  }
  if (_confirmButtonText) _confirmButtonText->SetTextKey(DefaultConfirmTid);
  _onConfirm = nullptr;
  SetSecondVisible(false);
}

void ConfirmationPopupController::SetConfirmationCallback(std::function<void()> onConfirm,
                                                          const std::string& confirmTid) {
  _onConfirm = std::move(onConfirm);
  if (_confirmButtonText) _confirmButtonText->SetTextKey(confirmTid.empty() ? DefaultConfirmTid : confirmTid);
}

void ConfirmationPopupController::SetSecondActionConfirmationCallback(std::function<void()> onConfirm,
                                                                      const std::string& confirmTid) {
  _onSecond = std::move(onConfirm);
  if (_secondButtonText) _secondButtonText->SetTextKey(confirmTid.empty() ? DefaultSecondTid : confirmTid);
  SetSecondVisible(true);
}

void ConfirmationPopupController::SetSecondVisible(bool visible) {
  if (_secondButton) _secondButton->GetSceneObject().SetActive(visible);
}

// Each button acts once: a second tap while the popup hides does nothing.
void ConfirmationPopupController::OnConfirm() {
  if (_closing) return;
  _closing = true;
  if (_onConfirm) _onConfirm();
  Close();
}

void ConfirmationPopupController::OnSecond() {
  if (_closing) return;
  _closing = true;
  if (_onSecond) _onSecond();
  Close();
}
