#include "game/social/ui/FacebookConnectPopupController.hpp"

#include "game/model/IEconomyManager.hpp"
#include "game/model/QPEconomy.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "platform/engyn/assets/Resources.hpp"

Engyn::Ref<FacebookConnectPopupController> FacebookConnectPopupController::LoadTemplate() {
  return Engyn::Resources::Load<FacebookConnectPopupController>(TemplateName);
}

void FacebookConnectPopupController::OnStart() {
  UIViewController::OnStart();
  auto economy = RootServices::TryResolve<IEconomyManager>();
  if (_coinAmountText)
    _coinAmountText->SetText(
        economy ? economy->GetGoldRewardAmount(QPEconomy::RewardType::FacebookConnectReward) : std::string());
}

void FacebookConnectPopupController::Connect() {
  if (auto controller = RootServices::TryResolve<IGameSocialConnectionController>())
    controller->Login(_openSource);
  Close();
}

void FacebookConnectPopupController::Close() {
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
