/*
 * Loads the popup's controller directly by its template path, and plays the close sound before the
 * base class closes the popup.
 */
#include "game/progression/ui/AchievementsPopupTutorialController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<AchievementsPopupTutorialController> AchievementsPopupTutorialController::LoadPrefab() {
  return Engyn::Resources::Load<AchievementsPopupTutorialController>(TemplateName);
}

void AchievementsPopupTutorialController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
