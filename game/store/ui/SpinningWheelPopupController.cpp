/*
 * Takes the popup from opening to the shown reward. Init fetches the services, OnAwake wires the
 * buttons and OnStart subscribes to reward changes and to the wheel stopping, so Init has to come
 * before OnStart. The spin button and a watched video both end in SpinTheWheel, but the video
 * first adds a ticket. When the wheel stops, the reward is tracked and the visual state is worked
 * out again; Close later decides by that stored state.
 */
#include "game/store/ui/SpinningWheelPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ISpinningWheelManager.hpp"
#include "game/store/ISpinningWheelTrackingManager.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/ui/SubscriptionsDailyRewardPopup.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Each service is optional: a missing one leaves its pointer null and switches off only the steps
// that need it. New code here has to keep testing these pointers before use.
void SpinningWheelPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SpinningWheelPopupController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  using S = SpinningWheelPopupController;
  d.Field(&S::_spinningWheelManager, OptionalDependency());
  d.Field(&S::_trackingManager, OptionalDependency());
  d.Field(&S::_rewardedAdsManager, OptionalDependency());
  d.Field(&S::_playerModel, OptionalDependency());
  d.Field(&S::_subscriptionsFeatureStatus, OptionalDependency());
  d.Field(&S::_subscriptionsManager, OptionalDependency());
}

Engyn::Ref<SpinningWheelPopupController> SpinningWheelPopupController::LoadPrefab() {
  return Engyn::Resources::Load<SpinningWheelPopupController>(TemplateName);
}

void SpinningWheelPopupController::Init(const std::string& openingSource) {
  // Made from its template by the queue's inserter, out of the container's reach.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_trackingManager) _trackingManager->TrackOpenUI(openingSource);
}

void SpinningWheelPopupController::OnAwake() {
  UIViewController::OnAwake();
  // Clears a button's listeners before adding its own, so one tap runs the action once. This also
  // drops listeners put there earlier, so extra ones must be added after OnAwake.
  auto bind = [&](const Engyn::Ref<Engyn::Button>& button, void (SpinningWheelPopupController::*action)()) {
    if (!button) return;
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener(Engyn::Action<>::Bind(this, action));
  };
  bind(_adWatchButton, &SpinningWheelPopupController::ShowAd);
  bind(_spinButton, &SpinningWheelPopupController::SpinButtonOnClick);
  bind(_closeButton, &SpinningWheelPopupController::ClosePopup);
}

void SpinningWheelPopupController::OnStart() {
  UIViewController::OnStart();
  // A repeated start would subscribe again and could push a second daily reward popup.
  if (_opened) return;
  _opened = true;
  // The callbacks hold a weak reference, so a subscription doesn't keep the popup alive, and an
  // event arriving after it is gone does nothing.
  Engyn::WeakRef<SpinningWheelPopupController> self(Engyn::Ref<SpinningWheelPopupController>(this));
  // Heard before the widget composes its wheel, so the first composition sets the state too.
  if (_spinningWheelManager)
    _rewardsUpdated = _spinningWheelManager->RewardsUpdated().Subscribe([self](const SpinningWheelList&) {
      if (auto popup = self.Lock()) popup->UpdateVisualState();
    });
  if (_spinningWheelController) {
    _wheelStopped =
        _spinningWheelController->OnWheelAnimationCompleted.Subscribe([self](const ResourcePool& r) {
          if (auto popup = self.Lock()) popup->WheelAnimationCompleted(r);
        });
    if (_spinningWheelManager) _spinningWheelController->Init(_spinningWheelManager->ActiveTheme());
  }
  // Called directly as well, so the state is set even when there is no wheel widget or no update
  // was raised while it was initialised.
  UpdateVisualState();
  // A subscriber with an unclaimed daily reward gets its popup pushed from here, after the wheel
  // has been set up.
  if (_subscriptionsFeatureStatus && _subscriptionsFeatureStatus->IsSubscriptionActive() &&
      _subscriptionsManager && _subscriptionsManager->PendingDailyReward()) {
    auto stack = Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>();
    // The callback captures this copy instead of the popup, so the reward can still be given if
    // the wheel popup is gone by then.
    std::shared_ptr<SubscriptionsManager> subscriptions = _subscriptionsManager;
    if (stack)
      UIStackControllerExtension::InstantiateAndPushView<SubscriptionsDailyRewardPopup>(
          *stack, SubscriptionsDailyRewardPopup::LoadPrefab(),
          [subscriptions](SubscriptionsDailyRewardPopup& p) {
            p.Init([subscriptions] { subscriptions->GiveDailyReward(); });
          });
  }
}

void SpinningWheelPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  // Requested as soon as the popup is on screen, because ShowAd plays a video only if its state is
  // already AVAILABLE.
  if (_rewardedAdsManager) _rewardedAdsManager->LoadRewardedVideo(AdsSource::DailyReward);
  SetAdLabel();
}

void SpinningWheelPopupController::SetAdLabel() {
  if (!_adButtonLabel || !_rewardedAdsManager) return;
  std::shared_ptr<Lanternfold::Locale::LocalizeTextKey> key = _adButtonLabel->GetLocalizedTextKey();
  // Builds a new key from the old key's name instead of adding to the old one, which would gain
  // another parameter at each refresh. With 3 videos left, the new key carries the single
  // parameter "3".
  auto next = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(key ? key->Key() : std::string());
  next->AddParamText(std::to_string(_rewardedAdsManager->GetRemainingAds(AdsSource::DailyReward)));
  _adButtonLabel->SetLocalizedTextKey(std::move(next));
}

// A video still pending is given up here: its outcome is no longer heard, and the ad button is
// usable again if the popup returns.
void SpinningWheelPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  StopListeningToVideo();
}

void SpinningWheelPopupController::OnDestroyed() {
  _rewardsUpdated.Reset();
  _wheelStopped.Reset();
  StopListeningToVideo();
  UIViewController::OnDestroyed();
}

void SpinningWheelPopupController::UpdateVisualState() {
  // Collected afresh on each call, so modifiers added to or removed from the object since the last
  // one are taken into account.
  _visualsModifiers = GetSceneObject().GetComponents<ISpinningWheelUIStateModifier>();
  // Without a manager or an active theme the previous state stays in force; before the first
  // successful update that is NO_MORE_SPINS.
  if (!_spinningWheelManager) return;
  SpinningWheelThemePtr theme = _spinningWheelManager->ActiveTheme();
  if (!theme) return;
  _visualState = SpinningWheelUIHelper::GetVisualState(*theme, *_spinningWheelManager);
  for (const auto& modifier : _visualsModifiers)
    if (modifier) modifier->ModifyVisuals(_visualState);
}

void SpinningWheelPopupController::SpinButtonOnClick() {
  // The source is reported here because SpinTheWheel serves both routes and can't tell them apart.
  if (_trackingManager) _trackingManager->TrackSpinStart(SpinningWheelTrackingSpinningSource::DailyTicket);
  SpinTheWheel();
}

void SpinningWheelPopupController::SpinTheWheel() {
  // If the wheel refuses to spin, the buttons stay, so the player can try again or leave.
  if (!_spinningWheelController || !_spinningWheelController->Spin()) return;
  for (const auto* button : {&_adWatchButton, &_spinButton, &_closeButton})
    if (*button) (*button)->GetSceneObject().SetActive(false);
}

void SpinningWheelPopupController::ShowAd() {
  // A second tap while a video is pending would listen twice and grant twice.
  if (_videoPending || !_rewardedAdsManager) return;
  // Nothing is subscribed or marked pending yet, so leaving here needs no cleanup and the button
  // keeps working.
  if (_rewardedAdsManager->RewardedAdState(AdsSource::DailyReward) != AdState::AVAILABLE) {
    if (_gameNotificationSpawner) _gameNotificationSpawner->ShowNotification(kNoVideoKey);
    return;
  }
  Engyn::WeakRef<SpinningWheelPopupController> self(Engyn::Ref<SpinningWheelPopupController>(this));
  // Heard before the play: a play that cannot start fails at once.
  _videoRewardGiven = _rewardedAdsManager->OnRewardGiven.Subscribe([self] {
    if (auto popup = self.Lock()) popup->GiveRewardFromAd();
  });
  _videoRewardFailed = _rewardedAdsManager->OnRewardFail.Subscribe([self] {
    if (auto popup = self.Lock()) popup->RewardFail();
  });
  // Must be set before the play call. RewardFail ignores events while this is false, so setting it
  // afterwards would lose an immediate failure and then leave the button locked with nothing
  // pending.
  _videoPending = true;
  if (_adWatchButton) _adWatchButton->SetInteractable(false);
  _rewardedAdsManager->PlayRewardedVideo(AdsSource::DailyReward);
}

// The one place where a video attempt ends, whether by reward, failure, hiding or destruction. It
// does no harm when no video is pending.
void SpinningWheelPopupController::StopListeningToVideo() {
  _videoRewardGiven.Reset();
  _videoRewardFailed.Reset();
  _videoPending = false;
  if (_adWatchButton) _adWatchButton->SetInteractable(true);
}

void SpinningWheelPopupController::GiveRewardFromAd() {
  if (!_videoPending) return;
  // Ends the attempt before anything is granted, so a repeated reward event meets the pending
  // check above and can't add a second ticket.
  StopListeningToVideo();
  // The video pays with one ticket of the active kind, added before SpinTheWheel so the player
  // already holds it when the wheel is asked to spin.
  if (_playerModel && _spinningWheelManager)
    QPResourcesUtils::ModifyResource(*_playerModel, _spinningWheelManager->ActiveTicket(), 1, false);
  // Prepares the next video, and the label then shows the count as it stands after this one.
  if (_rewardedAdsManager) _rewardedAdsManager->LoadRewardedVideo(AdsSource::DailyReward);
  SetAdLabel();
  if (_trackingManager) _trackingManager->TrackSpinStart(SpinningWheelTrackingSpinningSource::VideoAd);
  SpinTheWheel();
}

// A failed video gives no ticket and starts no spin; the ad button is freed and another video is
// requested for the next attempt.
void SpinningWheelPopupController::RewardFail() {
  if (!_videoPending) return;
  StopListeningToVideo();
  if (_rewardedAdsManager) _rewardedAdsManager->LoadRewardedVideo(AdsSource::DailyReward);
}

void SpinningWheelPopupController::WheelAnimationCompleted(const ResourcePool& rewardGiven) {
  if (_trackingManager) _trackingManager->TrackRewardGiven(rewardGiven);
  // Tickets may have changed since the last update, and Close relies on the state stored here.
  UpdateVisualState();
}

// Closes without checking the wheel or the tickets; TapAnywhereToClose and Close make their own
// checks before calling it.
void SpinningWheelPopupController::ClosePopup() {
  SoundPlayer::Play(kCloseSound);
  Hide();
}

void SpinningWheelPopupController::TapAnywhereToClose() {
  if (_spinningWheelController && _spinningWheelController->IsAnimating()) return;
  ClosePopup();
}

void SpinningWheelPopupController::Close() {
  if (_spinningWheelController && _spinningWheelController->IsAnimating()) return;
  // Only this route refuses while a spin is waiting; the close button and a tap outside still
  // close the popup then.
  if (_visualState == SpinningWheelVisualState::READY_TO_SPIN) return;
  ClosePopup();
}
