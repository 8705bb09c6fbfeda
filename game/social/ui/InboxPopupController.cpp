/*
 * Loads the inbox popup's template, plays a sound on closing and, once the popup has disappeared,
 * runs the callback from SetUp if there is one.
 */
#include "game/social/ui/InboxPopupController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "game/social/ui/InboxScrollList.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<InboxPopupController> InboxPopupController::LoadPrefab() {
  return Engyn::Resources::Load<InboxPopupController>(TemplateName);
}

void InboxPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}

void InboxPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (_onClose) _onClose();
}
