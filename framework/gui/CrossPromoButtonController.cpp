/*
 * Makes the icon button from a template and passes its presses to the campaign manager. Create
 * calls Init, which keeps the manager and reports the impression, so each Init with a manager
 * reports one more.
 */
#include "framework/gui/CrossPromoButtonController.hpp"

#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace Lanternfold::CrossPromotion {

Engyn::Ref<CrossPromoButtonController> CrossPromoButtonController::Create(
    std::shared_ptr<CrossPromotionManager> crossManager,
    const Engyn::Ref<Engyn::SceneObject>& buttonTemplate) {
  if (!buttonTemplate) return nullptr;
  Engyn::Ref<Engyn::SceneObject> button = Engyn::Instantiate(buttonTemplate);
  button->GetTransform().SetLocalPosition({0.f, 0.f, 0.f});
  button->GetTransform().SetLocalScale({1.f, 1.f, 1.f});
  Engyn::Ref<CrossPromoButtonController> controller = button->GetComponent<CrossPromoButtonController>();
  // The copy already exists by now, so it is destroyed rather than left behind with no controller.
  if (!controller) {
    Engyn::Destroy(button);
    return nullptr;
  }
  controller->Init(std::move(crossManager));
  return controller;
}

void CrossPromoButtonController::Init(std::shared_ptr<CrossPromotionManager> crossManager) {
  _cpm = std::move(crossManager);
  if (_cpm) _cpm->SendIconImpressedEvent();
}

void CrossPromoButtonController::OnPressButton() {
  // Before Init, or after Init with no manager, a press does nothing.
  if (!_cpm) return;
  _cpm->SendIconClickedEvent();
  _cpm->TryOpenPopup();
}

}  // namespace Lanternfold::CrossPromotion
