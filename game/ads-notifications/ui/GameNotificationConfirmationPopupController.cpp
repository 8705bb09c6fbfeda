/*
 * Builds the popup that explains notifications and fills it with its fixed texts, its picture and
 * the optional reward. SpawnPopup only loads and pushes it, so the caller must follow with Init to
 * set the contents and both answers. Init ends in SetReward, which picks the layout.
 */
#include "game/ads-notifications/ui/GameNotificationConfirmationPopupController.hpp"

#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<GameNotificationConfirmationPopupController>
GameNotificationConfirmationPopupController::LoadPrefab() {
  return Engyn::Resources::Load<GameNotificationConfirmationPopupController>(TemplateName);
}

Engyn::Ref<GameNotificationConfirmationPopupController>
GameNotificationConfirmationPopupController::SpawnPopup() {
  Engyn::Ref<GameNotificationConfirmationPopupController> prefab = LoadPrefab();
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = ScreenStack();
  // Checked before anything is instantiated, so a missing template or stack leaves no half-made
  // popup behind.
  if (!prefab || !stack) return {};
  return UIStackControllerExtension::InstantiateAndPushView<GameNotificationConfirmationPopupController>(
      *stack, prefab, {}, true);
}

void GameNotificationConfirmationPopupController::Init(const ResourcePool& reward, bool displayReward,
                                                       std::function<void()> onAccept,
                                                       std::function<void()> onCancel) {
  SetTitleAndDescription(TitleTid, DescriptionTid);
  SetSprite(std::string(PicturePath));
  SetCancelCallback(std::move(onCancel));
  SetConfirmationCallback(std::move(onAccept), AcceptTid);
  // The reward layout has its own label on the button, so the accept text is set on both labels
  // and SetReward decides which one is seen.
  if (_confirmButtonTextReward) _confirmButtonTextReward->SetTextKey(AcceptTid);
  SetReward(reward, displayReward);
}

// Can be called again to switch layouts, as both labels are set each time; the reward views are
// filled only when displayed.
void GameNotificationConfirmationPopupController::SetReward(const ResourcePool& reward, bool displayReward) {
  if (_resourceWidgetContainer) {
    _resourceWidgetContainer->GetSceneObject().SetActive(displayReward);
    if (displayReward) _resourceWidgetContainer->SetResourceViews(reward, SimpleResourceWidget::Format::Plus);
  }
  if (_confirmButtonTextReward) _confirmButtonTextReward->GetSceneObject().SetActive(displayReward);
  if (ConfirmButtonText()) ConfirmButtonText()->GetSceneObject().SetActive(!displayReward);
}
