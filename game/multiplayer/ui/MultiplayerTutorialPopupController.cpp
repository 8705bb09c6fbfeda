/*
 * Loads the popup from its template path, and plays the button sound before the base class carries
 * out the closing.
 */
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<MultiplayerTutorialPopupController> MultiplayerTutorialPopupController::LoadPrefab() {
  return Engyn::Resources::Load<MultiplayerTutorialPopupController>(TemplateName);
}

void MultiplayerTutorialPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
