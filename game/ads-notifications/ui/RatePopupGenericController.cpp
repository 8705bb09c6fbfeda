/*
 * Fills the popup component found on the same object with the texts and picture of the derived
 * variant, and hands it the three actions.
 */
#include "game/ads-notifications/ui/RatePopupGenericController.hpp"

#include <utility>

#include "game/shell/ui/ConfirmationImagePopupController.hpp"

void RatePopupGenericController::Init(std::function<void()> onConfirm, std::function<void()> onSecondConfirm,
                                      std::function<void()> onCancel) {
  Engyn::Ref<ConfirmationImagePopupController> popup =
      GetSceneObject().GetComponent<ConfirmationImagePopupController>();
  // On an object without that component nothing is set up, and the actions passed in are dropped
  // uncalled.
  if (!popup) return;
  popup->SetSprite(ImagePath());
  popup->SetTitleAndDescription(TitleTid(), DescTid());
  popup->SetConfirmationCallback(std::move(onConfirm), ConfirmTid());
  popup->SetSecondActionConfirmationCallback(std::move(onSecondConfirm), SecondConfirmTid());
  popup->SetCancelCallback(std::move(onCancel));
}
