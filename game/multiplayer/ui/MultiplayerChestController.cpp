/*
 * Moves won duels into the lobby chest and shows either its progress bar or the countdown to the
 * next one. Init must run before PlayAnim, because it reads the goal, the target value and the
 * reward that the animation uses. ClaimVictory spends the held victory token and pays the reward
 * of a full chest, whichever of its two triggers comes first. The animation, the timer and the
 * video reward all end in SetChest, which redraws from the player's multiplayer model.
 */
#include "game/multiplayer/ui/MultiplayerChestController.hpp"

#include <memory>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RewardStackHelper.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Exceptions.hpp"

void MultiplayerChestController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerChestController>& d) {
  using namespace Lanternfold::Dependency;
  using C = MultiplayerChestController;
  d.Field(&C::_player, OptionalDependency());
  d.Field(&C::_gameModel, OptionalDependency());
  d.Field(&C::_playerMultiplayer, OptionalDependency());
  d.Field(&C::_rewardedAdsManager, OptionalDependency());
}

void MultiplayerChestController::Init(Engyn::Ref<TopBarView> topBar) {
  // The root's services of now: a restart makes new ones.
  _player = nullptr;
  _gameModel = nullptr;
  _playerMultiplayer = nullptr;
  _rewardedAdsManager = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  _topBar = std::move(topBar);
  if (!_playerMultiplayer) return;
  _maxValue = _playerMultiplayer->VictoriesObjectiveForChest();
  // The bar's value after one more win. With 2 victories achieved and a goal of 3 this is 3, which
  // fills the chest.
  _newValue = _playerMultiplayer->VictoriesAchievedForChest() + 1;
  // Emptied first, so a failed or skipped draw leaves no reward from an earlier Init.
  _reward = {};
  try {
    if (_player && _gameModel)
      _reward = RewardStackHelper::GetNextReward(kRewardStack, *_player, *_gameModel);
  } catch (const Engyn::InvalidOperationError& e) {
    // A configuration without the chest's rewards: the chest still counts its victories.
    Lanternfold::Base::Log::e(e.what());
  }
  if (_progressBarWithReward) {
    _progressBarWithReward->SetBarLocalizedTextFormat(_kWinsTid);
    _progressBarWithReward->SetTrackingInfo("multiplayer", "chest");
  }
  SetChest();
}

Engyn::Action<> MultiplayerChestController::SetChestAction() {
  // Owner and name identify the action, so a newly built one can remove one added earlier.
  return Engyn::Action<>::Keyed(this, "MultiplayerChestController.SetChest", [this] { SetChest(); });
}

void MultiplayerChestController::SetChest() {
  if (!_playerMultiplayer) return;
  const bool active = _playerMultiplayer->IsChestActive();
  // The manager is tested here, so a true offerVideo also covers its use at the end of the method.
  const bool offerVideo = !active && _rewardedAdsManager &&
                          _rewardedAdsManager->ShouldShowRewardedFeature(AdsSource::MultiplayerChest);
  if (_chestAvailableGameObject) _chestAvailableGameObject->SetActive(active);
  if (_chestUnavailableGameObject) _chestUnavailableGameObject->SetActive(!active);
  if (_videoAdButton) _videoAdButton->SetActive(offerVideo);
  if (active) {
    SetCurrentChestProgress();
    return;
  }
  SetNextChestTimer();
  if (offerVideo) _rewardedAdsManager->LoadRewardedVideo(AdsSource::MultiplayerChest);
}

void MultiplayerChestController::SetCurrentChestProgress() {
  // The multiplayer model is not tested here: SetChest, the caller, has already done so.
  if (!_progressBarWithReward) return;
  _progressBarWithReward->Init(_playerMultiplayer->VictoriesAchievedForChest(), _maxValue,
                               std::make_shared<ResourcePool>(_reward.Reward), _topBar, {}, 0);
}

void MultiplayerChestController::SetNextChestTimer() {
  if (!_nextChestCounter) return;
  _nextChestCounter->SetUp(static_cast<double>(_playerMultiplayer->ChestAvailabilityTimestamp()), false,
                           CounterComponent::DisplayType::FULL);
  // Removing before adding keeps one registration even when SetChest runs many times.
  _nextChestCounter->OnTimeEnded.Remove(SetChestAction());
  _nextChestCounter->OnTimeEnded.Add(SetChestAction());
}

void MultiplayerChestController::PlayAnim(std::function<void()> onAnimationFinish) {
  _onAnimationFinish = std::move(onAnimationFinish);
  if (!_playerMultiplayer || !_playerMultiplayer->HasVictoryToken() || !_progressBarWithReward) {
    // The callback still runs when there is nothing to animate, so the caller can always wait for
    // it.
    if (_onAnimationFinish) _onAnimationFinish();
    return;
  }
  _victoryClaimed = false;
  // Fixed before the claim, because ClaimVictory consumes the token and the later steps still need
  // to know whether this win filled the chest.
  _chestFull = _newValue >= _maxValue;
  // The reward is credited from the start of its flight, even when the lobby goes before it
  // lands: the victory is counted in that same step, so it is neither lost nor paid twice.
  _rewardFlight = _progressBarWithReward->OnRewardFlightStarted.Subscribe(
      Engyn::Action<>::Keyed(this, "MultiplayerChestController.ClaimVictory", [this] { ClaimVictory(); }));
  // The animation can outlast this component, so the callback checks the guard before touching any
  // member.
  const LifeGuard alive = _life.Guard();
  _progressBarWithReward->SetValueAnimated(
      _newValue,
      [this, alive] {
        if (alive) OnAnimationFinish();
      },
      1.f);
}

void MultiplayerChestController::ClaimVictory() {
  // Both the start of the reward's flight and the end of the animation lead here; the flag lets
  // only the first one through.
  if (_victoryClaimed || !_playerMultiplayer) return;
  _victoryClaimed = true;
  _rewardFlight.Reset();
  _playerMultiplayer->ConsumeVictoryToken();
  // A win that leaves the chest unfilled consumes its token but pays nothing.
  if (_chestFull && _player) RewardStackHelper::OnRewardClaimed(kRewardStack, _reward, *_player);
}

void MultiplayerChestController::OnAnimationFinish() {
  // Covers the case where no reward flight started, as the victory has not been claimed by then.
  ClaimVictory();
  if (_onAnimationFinish) _onAnimationFinish();
  if (!_chestFull) {
    SetChest();
    return;
  }
  // The opened chest stays a while before the countdown.
  const LifeGuard alive = _life.Guard();
  auto call = Engyn::tween::DelayedCall(kOpenedChestDuration, [this, alive] {
    if (alive) SetChest();
  });
  // Ties the delayed call to this object so that OnDestroy can kill it by target.
  call->SetTarget(this);
}

void MultiplayerChestController::OnPressVideoAd() {
  if (!_rewardedAdsManager ||
      _rewardedAdsManager->RewardedAdState(AdsSource::MultiplayerChest) != AdState::AVAILABLE)
    return;
  // Subscribed before the video plays, so a result that arrives at once is still heard.
  RegisterRewardCallbacks();
  _rewardedAdsManager->PlayRewardedVideo(AdsSource::MultiplayerChest);
}

void MultiplayerChestController::RegisterRewardCallbacks() {
  if (!_rewardedAdsManager) return;
  _rewardGiven = _rewardedAdsManager->OnRewardGiven.Subscribe(
      Engyn::Action<>::Keyed(this, "MultiplayerChestController.GiveReward", [this] { GiveReward(); }));
  _rewardFailed = _rewardedAdsManager->OnRewardFail.Subscribe(
      Engyn::Action<>::Keyed(this, "MultiplayerChestController.RewardFail", [this] { RewardFail(); }));
}

void MultiplayerChestController::UnregisterRewardCallbacks() {
  _rewardGiven.Reset();
  _rewardFailed.Reset();
}

void MultiplayerChestController::GiveReward() {
  // Dropped first, so one video gives at most one reduction and later rewards of the shared
  // manager are not taken for this chest's.
  UnregisterRewardCallbacks();
  if (_playerMultiplayer && _gameModel && _gameModel->Config()) {
    auto value = _gameModel->Config()->GetAdsGlobal(kCooldownReductionKey);
    // A missing or empty setting shortens nothing, yet the chest is still redrawn.
    if (!Lanternfold::Attributes::Attr::IsNullOrEmpty(value) && value->AsValue())
      _playerMultiplayer->ReduceTimestampChest(value->AsValue()->ToLong());
  }
  SetChest();
}

void MultiplayerChestController::RewardFail() {
  UnregisterRewardCallbacks();
  // Requests another video so that the player can try again.
  if (_rewardedAdsManager) _rewardedAdsManager->LoadRewardedVideo(AdsSource::MultiplayerChest);
}

void MultiplayerChestController::OnAppeared() {
  // Only the ads manager is emptied beforehand; Init does the same for all four services.
  _rewardedAdsManager = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
}

void MultiplayerChestController::OnDisappeared() {
  // The counter holds an action that captures this object, so it is detached whenever the lobby
  // goes away.
  if (_nextChestCounter) _nextChestCounter->OnTimeEnded.Remove(SetChestAction());
  UnregisterRewardCallbacks();
}

void MultiplayerChestController::OnDestroy() {
  OnDisappeared();
  _rewardFlight.Reset();
  Engyn::tween::Kill(this);
}
