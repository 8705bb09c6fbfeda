/*
 * Base for popups that offer a rewarded video: it plays the video, credits the reward and tells
 * the subclass how it went. PlayVideoAd listens for the outcome, which leads through OnRewarded to
 * GiveReward or through OnFail to OnRewardFail. The entry points call InitializeServices first, so
 * they also work before OnStart.
 */
#include "game/ads-notifications/ui/BaseRewardedVideoController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

void BaseRewardedVideoController::InitializeServices() {
  if (_initialized) return;
  // The flag is already set here, so a call back into this method from DoInitializeServices
  // returns at once instead of subscribing again.
  _initialized = true;
  // A popup made from its template after the root started: what the factory left empty.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_rewardedAdsManager)
    _stateSubscription = _rewardedAdsManager->OnVideoAdsStateUpdate.Subscribe(
        [this](AdState oldState, AdState newState) { RewardedVideoStateUpdate(oldState, newState); });
  DoInitializeServices();
}

void BaseRewardedVideoController::OnStart() {
  Super::OnStart();
  InitializeServices();
}

void BaseRewardedVideoController::OnDestroyed() {
  Super::OnDestroyed();
  // A reward earned after the popup is gone credits nothing.
  _stateSubscription.Reset();
  StopListening();
}

// The object destroyed without its view's teardown: the same.
void BaseRewardedVideoController::OnDestroy() {
  _stateSubscription.Reset();
  StopListening();
  Super::OnDestroy();
}

void BaseRewardedVideoController::UpdateView() {
  InitializeServices();
  DoUpdateView();
}

void BaseRewardedVideoController::RewardedVideoStateUpdate(AdState, AdState) {
  InitializeServices();
  DoUpdateView();
}

void BaseRewardedVideoController::PlayVideoAd() {
  InitializeServices();
  if (!_rewardedAdsManager) {
    OnRewardFail();
    return;
  }
  // Both subscriptions come before the play call, so an outcome raised during that call isn't
  // missed.
  _rewardGivenSubscription = _rewardedAdsManager->OnRewardGiven.Subscribe([this] { OnRewarded(); });
  _rewardFailSubscription = _rewardedAdsManager->OnRewardFail.Subscribe([this] { OnFail(); });
  _rewardedAdsManager->PlayRewardedVideo(_source);
}

void BaseRewardedVideoController::StopListening() {
  _rewardGivenSubscription.Reset();
  _rewardFailSubscription.Reset();
}

void BaseRewardedVideoController::OnRewarded() {
  // Dropped before the outcome is handled, so one play gives one outcome, and a hook that starts
  // another video keeps its new subscriptions.
  StopListening();
  GiveReward();
}

void BaseRewardedVideoController::OnFail() {
  StopListening();
  OnRewardFail();
}

void BaseRewardedVideoController::GiveReward() {
  InitializeServices();
  ResourcePool pool;
  // Fills the pool for display only; if there is no reward, the popup is told of a failure and
  // nothing is credited.
  if (!_economyManager || !_economyManager->TryGetReward(QPEconomy::RewardType::VideoAdReward, pool)) {
    OnRewardFail();
    return;
  }
  // Credited before any popup is made, so a missing template or stack costs the player nothing,
  // and OnRewardGiven still follows.
  _economyManager->ApplyReward(QPEconomy::RewardType::VideoAdReward);
  // The reward popup first: a popup that closes itself on its outcome leaves from under it.
  auto tpl = _rewardPopupTemplate ? _rewardPopupTemplate : RewardInstantPopupController::LoadTemplate();
  if (tpl && _stackController)
    UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
        *_stackController, tpl, [pool](RewardInstantPopupController& popup) { popup.Init(pool, nullptr); },
        true);
  OnRewardGiven();
}

// Looks the reward up without applying it: a pool with 50 gold gives 50, and no economy manager or
// no reward gives 0.
int64_t BaseRewardedVideoController::GoldRewardAmount() {
  InitializeServices();
  ResourcePool pool;
  if (!_economyManager || !_economyManager->TryGetReward(QPEconomy::RewardType::VideoAdReward, pool))
    return 0;
  return pool.Get("gold");
}
