/*
 * Keeps the board's video button hidden until TryInit finds every condition met, then sets it up
 * once and lets the ads manager's state events show or hide it. A tap subscribes to the outcome
 * and plays the video. Either outcome drops those subscriptions first; a failure, or a reward that
 * was applied, then asks for the next video.
 */
#include "game/ads-notifications/ui/PullAdsPopupButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::Dependency::Services;

void PullAdsPopupButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<PullAdsPopupButtonController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  // All four are optional, so each use checks for null: without the player model or the ads
  // manager the button stays hidden, and without the stack controller the reward is applied with
  // no popup.
  d.Field(&PullAdsPopupButtonController::_videoAdsManager, OptionalDependency());
  d.Field(&PullAdsPopupButtonController::_stackController, OptionalDependency());
  d.Field(&PullAdsPopupButtonController::_playerModel, OptionalDependency());
  d.Field(&PullAdsPopupButtonController::_economyManager, OptionalDependency());
}

void PullAdsPopupButtonController::Start() {
  Services::Inject(*this);
  // Subscribed before the first try, because a successful TryInit drops this subscription; in the
  // reverse order it would outlive the setup.
  if (_playerModel) _levelSubscription = _playerModel->OnLevelChanged.Subscribe([this] { TryInit(); });
  TryInit();
}

// The callbacks capture this object, so the subscriptions must end with it.
void PullAdsPopupButtonController::OnDestroy() {
  _stateSubscription.Reset();
  StopListeningForReward();
  _levelSubscription.Reset();
}

bool PullAdsPopupButtonController::ModeBlocksVideos() const {
  // With no board or no mode there is nothing to forbid videos, so the answer is false.
  if (!_boardSceneController) return false;
  const auto& board = _boardSceneController->BaseBoardController();
  if (!board) return false;
  const auto& mode = board->Model().GameModeManager();
  return mode && !mode->IsVideoAdsPowerUpAllowed();
}

void PullAdsPopupButtonController::ShowButton(bool shown) {
  if (_button) _button->GetSceneObject().SetActive(shown);
}

void PullAdsPopupButtonController::TryInit() {
  // Once set up, further calls do nothing, so the click listener and the state subscription are
  // added once.
  if (_initialised) return;
  if (_button) _button->OnClick().RemoveAllListeners();
  if (!_playerModel || !_videoAdsManager || ModeBlocksVideos() ||
      !_videoAdsManager->ShouldShowRewardedFeature(AdsSource::BoardButton)) {
    ShowButton(false);
    return;
  }
  _initialised = true;
  // This can run inside the level callback itself. Later level changes no longer matter, as the
  // state events now drive the button.
  _levelSubscription.Reset();
  if (_button)
    _button->OnClick().AddListener(Engyn::Action<>::Bind(this, &PullAdsPopupButtonController::ShowAd));
  // The board and the store share one limit: the store's state is the board's too.
  ShowButton(_videoAdsManager->RewardedAdState(AdsSource::StorePopup) == AdState::AVAILABLE);
  _stateSubscription = _videoAdsManager->OnVideoAdsStateUpdate.Subscribe(
      [this](AdState oldState, AdState newState) { OnRewardedVideoStateUpdated(oldState, newState); });
  // Comes after the subscription, so that state changes raised during the load are not missed.
  _videoAdsManager->LoadRewardedVideo(AdsSource::BoardButton);
}

void PullAdsPopupButtonController::ShowAd() {
  if (!_videoAdsManager) return;
  // The callback is not told which source was rewarded, so the button listens only from its own
  // tap until the outcome; a standing subscription would also pay for other features' videos. It
  // is in place before the play call in case the outcome arrives during it.
  _rewardGivenSubscription = _videoAdsManager->OnRewardGiven.Subscribe([this] { GiveReward(); });
  _rewardFailSubscription = _videoAdsManager->OnRewardFail.Subscribe([this] { RewardFailed(); });
  SoundPlayer::Play("btn_close");
  _videoAdsManager->PlayRewardedVideo(AdsSource::BoardButton);
}

// Asked of the shared limit, not of the network alone: a video loaded for another feature after
// the day's last one must not bring the button back. A mode that forbids videos keeps it hidden.
void PullAdsPopupButtonController::OnRewardedVideoStateUpdated(AdState, AdState newState) {
  ShowButton(newState == AdState::AVAILABLE && _videoAdsManager &&
             _videoAdsManager->RewardedAdState(AdsSource::StorePopup) == AdState::AVAILABLE &&
             !ModeBlocksVideos());
}

void PullAdsPopupButtonController::StopListeningForReward() {
  _rewardGivenSubscription.Reset();
  _rewardFailSubscription.Reset();
}

void PullAdsPopupButtonController::GiveReward() {
  // Dropped first, so a further reward event cannot pay twice for one tap.
  StopListeningForReward();
  ResourcePool pool;
  if (!_economyManager || !_economyManager->TryGetReward(QPEconomy::RewardType::VideoAdReward, pool)) return;
  // The pool filled above only feeds the popup. The reward is applied before the popup is built,
  // so a missing template or stack costs the player just the display.
  _economyManager->ApplyReward(QPEconomy::RewardType::VideoAdReward);
  auto tpl = _rewardPopupTemplate ? _rewardPopupTemplate : RewardInstantPopupController::LoadTemplate();
  if (tpl && _stackController)
    UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
        *_stackController, tpl, [pool](RewardInstantPopupController& popup) { popup.Init(pool, nullptr); },
        true);
  if (_videoAdsManager) _videoAdsManager->LoadRewardedVideo(AdsSource::BoardButton);
}

void PullAdsPopupButtonController::RewardFailed() {
  StopListeningForReward();
  // Nothing is applied after a failure; the new load lets the button return once a video is
  // available.
  if (_videoAdsManager) _videoAdsManager->LoadRewardedVideo(AdsSource::BoardButton);
}
