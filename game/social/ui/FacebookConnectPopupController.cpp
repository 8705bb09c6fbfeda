/*
 * Shows the gold reward for connecting and, when the player accepts, starts the social login with
 * the source given to Init. Both services are optional: without the economy manager the amount is
 * blank, and without the connection controller Connect just closes the popup.
 */
#include "game/social/ui/FacebookConnectPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/QPEconomy.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<FacebookConnectPopupController> FacebookConnectPopupController::LoadTemplate() {
  return Engyn::Resources::Load<FacebookConnectPopupController>(TemplateName);
}

void FacebookConnectPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FacebookConnectPopupController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&FacebookConnectPopupController::_economyManager, OptionalDependency());
  d.Field(&FacebookConnectPopupController::_socialConnectionController, OptionalDependency());
}

void FacebookConnectPopupController::OnStart() {
  UIViewController::OnStart();
  // The amount below needs the economy manager, so the services are injected before the text is
  // set.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_coinAmountText)
    _coinAmountText->SetText(
        _economyManager ? _economyManager->GetGoldRewardAmount(QPEconomy::RewardType::FacebookConnectReward)
                        : std::string());
}

void FacebookConnectPopupController::Connect() {
  // Injected again, so the press does not depend on what OnStart found earlier.
  Lanternfold::Dependency::Services::Inject(*this);
  // The login is started before the popup closes; its outcome is not awaited here.
  if (_socialConnectionController) _socialConnectionController->Login(_openSource);
  Close();
}

void FacebookConnectPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
