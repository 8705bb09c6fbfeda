/*
 * Loads the popup by its template name, and plays the close sound before handing the closing to
 * the base view controller.
 */
#include "game/tutorials/ui/ScoreTutorialPopupController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<ScoreTutorialPopupController> ScoreTutorialPopupController::LoadPrefab() {
  return Engyn::Resources::Load<ScoreTutorialPopupController>(TemplateName);
}

void ScoreTutorialPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
