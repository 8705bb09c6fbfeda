/*
 * Shows why a challenge ended, with the other player's name and portrait. SpawnPopup creates the
 * popup on the screen stack, then Init fills it in. The state picks a pair of text keys, and the
 * player's name goes along as the argument.
 */
#include "game/multiplayer/ui/FriendlyMatchErrorPopupController.hpp"

#include "framework/gui/UIStackController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<FriendlyMatchErrorPopupController> FriendlyMatchErrorPopupController::LoadPrefab() {
  return Engyn::Resources::Load<FriendlyMatchErrorPopupController>(TemplateName);
}

Engyn::Ref<FriendlyMatchErrorPopupController> FriendlyMatchErrorPopupController::SpawnPopup() {
  auto stack = ScreenStack();
  auto prefab = LoadPrefab();
  // Without a stack or a prefab the result is a null reference, so check it before calling Init.
  if (!stack || !prefab) return {};
  return UIStackControllerExtension::InstantiateAndPushView<FriendlyMatchErrorPopupController>(*stack, prefab,
                                                                                               {}, true);
}

void FriendlyMatchErrorPopupController::Init(const MatchInfo::PlayerMatchInfo& player, PopupState state) {
  // No loaded portrait is passed, only the picture URL and the avatar id.
  if (_playerPortrait)
    _playerPortrait->Init(player.Name, _color, nullptr, player.PictureUrl, player.AvatarId);
  // Both stay null for a value outside the enum, and the texts are then not touched.
  const char* title = nullptr;
  const char* desc = nullptr;
  switch (state) {
    case PopupState::BUSY:
      title = "popup_error_title_opponent_busy", desc = "popup_error_desc_opponent_busy";
      break;
    case PopupState::CANCELLED:
      title = "popup_error_title_opponent_cancelled", desc = "popup_error_desc_opponent_cancelled";
      break;
    case PopupState::DECLINED:
      title = "popup_error_title_opponent_declined", desc = "popup_error_desc_opponent_declined";
      break;
    case PopupState::OFFLINE:
      title = "popup_error_title_opponent_offline", desc = "popup_error_desc_opponent_offline";
      break;
  }
  if (title) SetTitleAndDescription(title, desc, {player.Name});
  // The popup only informs, so confirming carries no action.
  SetConfirmationCallback({});
}
