/*
 * Keeps the two accounts and the callback handed to Init, fills both columns when the popup
 * starts, and passes the player's choice on through the callback. Init has to come before OnStart,
 * which reads the stored accounts. Both buttons end in Decide.
 */
#include "game/social/ui/AccountMergePopupController.hpp"

#include <utility>

#include "game/shell/ui/SoundPlayer.hpp"
#include "game/social/ui/AccountMergeData.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<AccountMergePopupController> AccountMergePopupController::LoadTemplate() {
  return Engyn::Resources::Load<AccountMergePopupController>(TemplateName);
}

void AccountMergePopupController::Init(
    std::shared_ptr<PlayerModel> localData,
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> remoteData,
    Lanternfold::Login::ConfirmBackLinkDelegate callback) {
  _localData = std::move(localData);
  _remoteData = std::move(remoteData);
  _callback = std::move(callback);
}

void AccountMergePopupController::OnStart() {
  UIViewController::OnStart();
  if (_localAccountData) _localAccountData->SetDataFromPlayer(_localData.get());
  if (_remoteAccountData) _remoteAccountData->SetDataFromAttr(_remoteData);
}

void AccountMergePopupController::KeepLocalData() {
  Decide(Lanternfold::Login::LinkConfirmDecision::Keep);
}

void AccountMergePopupController::KeepRemoteData() {
  Decide(Lanternfold::Login::LinkConfirmDecision::Change);
}

// The callback is taken out of its field before it is called, so a press that arrives during the
// call already finds it empty. The sound and Hide still run for each press.
void AccountMergePopupController::Decide(Lanternfold::Login::LinkConfirmDecision decision) {
  SoundPlayer::Play("btn_close");
  // Answered once: a second press while the popup leaves decides nothing.
  if (auto callback = std::exchange(_callback, nullptr)) callback(decision);
  Hide();
}
