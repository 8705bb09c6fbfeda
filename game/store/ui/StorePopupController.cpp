#include "game/store/ui/StorePopupController.hpp"

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"

Engyn::Ref<StorePopupController> StorePopupController::LoadPrefab() {
  return Engyn::Resources::Load<StorePopupController>(TemplateName);
}

Engyn::Ref<StorePopupController> StorePopupController::LoadOfferPrefab() {
  return Engyn::Resources::Load<StorePopupController>(OfferTemplateName);
}

void StorePopupController::Init(ShopOpeningSource openingSource) {
  _openingSource = openingSource;
  _hasSource = true;
}

void StorePopupController::OnAwake() {
  UIViewController::OnAwake();
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &StorePopupController::Close));
  }
}

// Once: a second tap while the popup hides does nothing.
void StorePopupController::Close() {
  if (_closing) return;
  _closing = true;
  UIViewController::Close();
  OnClose.Raise();
}
