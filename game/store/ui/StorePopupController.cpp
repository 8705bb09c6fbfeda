#include "game/store/ui/StorePopupController.hpp"

#include "framework/gui/UIStackController.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<StorePopupController> StorePopupController::LoadPrefab() {
  return Engyn::Resources::Load<StorePopupController>(TemplateName);
}

Engyn::Ref<StorePopupController> StorePopupController::LoadOfferPrefab() {
  return Engyn::Resources::Load<StorePopupController>(OfferTemplateName);
}

Engyn::Ref<StorePopupController> StorePopupController::Open(ShopOpeningSource openingSource) {
  using Lanternfold::GUIControl::UIStackController;
  Engyn::Ref<UIStackController> stack;
  if (auto bound = RootServices::TryResolve<UIStackController>())
    stack = Engyn::Ref<UIStackController>(bound.get());
  if (!stack) stack = Engyn::SceneObject::FindFirstComponent<Lanternfold::GUIControl::ScreensController>();
  if (!stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<StorePopupController>(
      *stack, LoadPrefab(), [openingSource](StorePopupController& store) { store.Init(openingSource); });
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
