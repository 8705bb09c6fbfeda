/*
 * Shows the purchase confirmation for a cosmetic. SpawnPopup puts a copy of the template on the
 * screen stack, and the caller then passes the picture, price and action to Init, which hands them
 * to the base popup and the price widget.
 */
#include "game/progression/ui/VanityConfirmationPopupController.hpp"

#include <utility>

#include "framework/gui/UIStackController.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<VanityConfirmationPopupController> VanityConfirmationPopupController::LoadPrefab() {
  return Engyn::Resources::Load<VanityConfirmationPopupController>(TemplateName);
}

Engyn::Ref<VanityConfirmationPopupController> VanityConfirmationPopupController::SpawnPopup() {
  Engyn::Ref<VanityConfirmationPopupController> prefab = LoadPrefab();
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = ScreenStack();
  // Both are tested before anything is created, so a failure leaves no stray copy; callers must
  // check for an empty result.
  if (!prefab || !stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<VanityConfirmationPopupController>(*stack, prefab,
                                                                                               {}, true);
}

void VanityConfirmationPopupController::Init(const std::string& picture, const ResourcePool& cost,
                                             std::function<void()> onConfirmSuccess) {
  SetTitleAndDescription(TitleTid, DescriptionTid);
  SetResourceCost(cost);
  // With an empty name no picture is requested.
  if (!picture.empty()) SetSpriteFromBundle(picture);
  SetConfirmationCallback(std::move(onConfirmSuccess), "");
}

void VanityConfirmationPopupController::SetResourceCost(const ResourcePool& cost) {
  // A template without the price widget still works as a confirmation, just with no price shown.
  if (_resourceWidgetContainer)
    _resourceWidgetContainer->SetResourceViews(cost, SimpleResourceWidget::Format::None);
}
