/*
 * Offers a video for a reward and stays open for the next one while the source still allows it.
 * The base class supplies the video play and the view update; this class adds the two buttons, the
 * reward widget and the decision after each video. A reward leads to another load or to Close, a
 * failure to another load. Close works both when this popup is on top of its stack and when
 * another view covers it.
 */
#include "game/ads-notifications/ui/ShopAdsPopupController.hpp"

using Lanternfold::GUIControl::UIViewController;

#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void ShopAdsPopupController::OnAppearing() {
  BaseRewardedVideoController::OnAppearing();
  UpdateView();
}

// Under the reward popup it leaves the stack at once; on top it hides and the stack takes it away.
void ShopAdsPopupController::Close() {
  SoundPlayer::Play("btn_main");
  if (auto stack = UIStackControllerExtension::StackOf(*this)) {
    auto top = stack->Top();
    if (top && top->Controller.Get() != this && stack->RemoveScreen(Engyn::Ref<UIViewController>(this)))
      return;
  }
  // Also reached when the popup is on no stack, or when the stack didn't remove it.
  BaseRewardedVideoController::Close();
}

void ShopAdsPopupController::DoInitializeServices() {
  if (_videoAdButton) {
    _videoAdButton->OnClick().RemoveAllListeners();
    // The cast gives Bind an object of the same class as the base's member function.
    _videoAdButton->OnClick().AddListener(Engyn::Action<>::Bind(
        static_cast<BaseRewardedVideoController*>(this), &BaseRewardedVideoController::PlayVideoAd));
  }
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &ShopAdsPopupController::Close));
  }
}

void ShopAdsPopupController::DoUpdateView() {
  // Without a manager, or while no video is ready, the button is hidden rather than left without
  // effect.
  if (_videoAdButton)
    _videoAdButton->GetSceneObject().SetActive(
        _rewardedAdsManager && _rewardedAdsManager->RewardedAdState(_source) == AdState::AVAILABLE);
  if (!_goldWidget) return;
  ResourcePool pool;
  // The amount comes from the economy's video reward, so the widget follows its settings; with no
  // such reward the widget is hidden.
  if (_economyManager && _economyManager->TryGetReward(QPEconomy::RewardType::VideoAdReward, pool)) {
    // A widget left without a type in its template is the gold one.
    const auto type = _goldWidget->ResourceType == QPResourcesUtils::ResourceType::NONE
                          ? QPResourcesUtils::ResourceType::GOLD
                          : _goldWidget->ResourceType;
    _goldWidget->Setup(type, QPResourcesUtils::ResourceTypeToName(type), pool.Get(type),
                       SimpleResourceWidget::Format::None);
    _goldWidget->GetSceneObject().SetActive(true);
  } else {
    _goldWidget->GetSceneObject().SetActive(false);
  }
}

// The last video of the day used: nothing more to offer.
void ShopAdsPopupController::OnRewardGiven() {
  // Asks whether another video is allowed, not whether one is loaded: right after a play the next
  // has yet to be requested.
  if (_rewardedAdsManager && _rewardedAdsManager->CanPlayRewardedVideo(_source))
    _rewardedAdsManager->LoadRewardedVideo(_source);
  else
    Close();
}

// A failure doesn't close the popup, so the player can try again once a video is ready.
void ShopAdsPopupController::OnRewardFail() {
  if (_rewardedAdsManager) _rewardedAdsManager->LoadRewardedVideo(_source);
}
