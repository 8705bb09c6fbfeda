#include "game/features/ui/WrennaFeaturePopupComponent.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/features/ui/WrennaPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

Engyn::Ref<Lanternfold::GUIControl::UIViewController> WrennaFeaturePopupComponent::OpenMainPopupImpl() {
  Engyn::Ref<WrennaPopupController> popupTemplate = WrennaPopupController::LoadPrefab();
  if (!popupTemplate) return {};
  // The stack is a scene component that lives shorter than the container: found at each opening.
  auto stack = Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>();
  if (!stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<WrennaPopupController>(
      *stack, popupTemplate, [](WrennaPopupController& popup) { popup.Init(); }, true);
}
