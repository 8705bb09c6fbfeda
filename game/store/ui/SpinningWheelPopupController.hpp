#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/GameNotificationSpawner.hpp"
#include "game/store/ui/SpinningWheelController.hpp"
#include "game/store/ui/SpinningWheelUIState.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ISpinningWheelManager;
class ISpinningWheelTrackingManager;
class PlayerModel;
class RewardedAdsManager;
class SubscriptionsFeatureStatus;
class SubscriptionsManager;

// The daily wheel: a spin for a ticket or, once out of tickets, for a rewarded video; the state
// shows which. Once a spin starts its buttons are gone for the popup's life; the back key closes
// only when the wheel stands and no ticket is left to spend.
class SpinningWheelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(SpinningWheelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "SpinningWheelPopup";
  static constexpr const char* kNoVideoKey = "no_video_ad_available";
  static constexpr const char* kCloseSound = "btn_close";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_adWatchButton", _adWatchButton);
    v("_adButtonLabel", _adButtonLabel);
    v("_spinButton", _spinButton);
    v("_closeButton", _closeButton);
    v("_gameNotificationSpawner", _gameNotificationSpawner);
    v("_spinningWheelController", _spinningWheelController);
  }
  template <class M>
  static void Methods(M& m) {
    m("TapAnywhereToClose", &SpinningWheelPopupController::TapAnywhereToClose);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<SpinningWheelPopupController>& d);

  static Engyn::Ref<SpinningWheelPopupController> LoadPrefab();

  // The services, then "spinningwheel.open" with the source.
  void Init(const std::string& openingSource);
  void SpinButtonOnClick();
  // A video when one is ready (one at a time), else the toast.
  void ShowAd();
  void ClosePopup();
  // Ignored while the wheel turns: closing then would drop the spin.
  void TapAnywhereToClose();
  void Close() override;
  void UpdateVisualState();

  SpinningWheelVisualState VisualState() const { return _visualState; }
  bool VideoPending() const { return _videoPending; }
  const Engyn::Ref<SpinningWheelController>& Wheel() const { return _spinningWheelController; }
  const Engyn::Ref<Engyn::Button>& SpinButton() const { return _spinButton; }
  const Engyn::Ref<Engyn::Button>& AdButton() const { return _adWatchButton; }
  const Engyn::Ref<Engyn::Button>& CloseButton() const { return _closeButton; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& AdLabel() const { return _adButtonLabel; }
  const Engyn::Ref<GameNotificationSpawner>& Notifications() const { return _gameNotificationSpawner; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnAppeared() override;
  void OnDisappeared() override;
  void OnDestroyed() override;

 private:
  void GiveRewardFromAd();
  void RewardFail();
  void StopListeningToVideo();
  void SpinTheWheel();
  void WheelAnimationCompleted(const ResourcePool& rewardGiven);
  void SetAdLabel();

  Engyn::Ref<Engyn::Button> _adWatchButton;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _adButtonLabel;
  Engyn::Ref<Engyn::Button> _spinButton;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<GameNotificationSpawner> _gameNotificationSpawner;
  Engyn::Ref<SpinningWheelController> _spinningWheelController;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<RewardedAdsManager> _rewardedAdsManager;
  std::shared_ptr<ISpinningWheelManager> _spinningWheelManager;
  std::shared_ptr<ISpinningWheelTrackingManager> _trackingManager;
  std::vector<Engyn::Ref<ISpinningWheelUIStateModifier>> _visualsModifiers;
  SpinningWheelVisualState _visualState = SpinningWheelVisualState::NO_MORE_SPINS;
  std::shared_ptr<SubscriptionsFeatureStatus> _subscriptionsFeatureStatus;
  std::shared_ptr<SubscriptionsManager> _subscriptionsManager;
  Engyn::Subscription _rewardsUpdated;
  Engyn::Subscription _wheelStopped;
  Engyn::Subscription _videoRewardGiven;
  Engyn::Subscription _videoRewardFailed;
  bool _videoPending = false;
  bool _opened = false;
};
