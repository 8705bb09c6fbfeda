/*
 * Fills the reminder popup and runs its two one-shot actions: closing hides it and runs the close
 * action, going does all of that first and then runs the go action.
 */
#include "game/map/ui/GameTypeReminderPopupController.hpp"

#include "game/shell/ui/TextureLoadManager.hpp"

void GameTypeReminderPopupController::Init(const std::string& titleKey, const std::string& descriptionKey,
                                           const Engyn::Ref<Engyn::Sprite>& iconSprite,
                                           const std::string& trophyIconName, std::function<void()> onClose,
                                           std::function<void()> onGo) {
  // Without a sprite the image keeps the picture it already has.
  if (iconSprite && _iconImage) _iconImage->SetSprite(iconSprite);
  if (_trophyImage) {
    _trophyImage->GetSceneObject().SetActive(!trophyIconName.empty());
    if (!trophyIconName.empty())
      TextureLoadManager::LoadTexture(trophyIconName, _trophyImage, ShowSpinner::FALSE);
  }
  if (_titleText) _titleText->SetTextKey(titleKey);
  if (_descriptionText) _descriptionText->SetTextKey(descriptionKey);
  _onClose = std::move(onClose);
  _onGo = std::move(onGo);
}

void GameTypeReminderPopupController::OnClickClose() {
  Hide();
  // The action leaves the member before it runs, so a second press finds nothing to run.
  if (auto onClose = std::exchange(_onClose, nullptr)) onClose();
}

void GameTypeReminderPopupController::OnClickGo() {
  // Held in a local so that it outlives the close; after that the popup's members are no longer
  // touched.
  auto onGo = std::exchange(_onGo, nullptr);
  OnClickClose();
  if (onGo) onGo();
}
