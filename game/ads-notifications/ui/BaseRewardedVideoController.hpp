#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The base of popups that offer a video for the economy's fixed video-ad reward: plays it through
// the rewarded-video manager, credits the reward pool once it is earned and shows the reward popup.
// What the popup shows and does on each outcome is the subclass's.
class BaseRewardedVideoController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(BaseRewardedVideoController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rewardPopupTemplate", _rewardPopupTemplate);
  }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<BaseRewardedVideoController>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&BaseRewardedVideoController::_rewardedAdsManager, OptionalDependency());
    d.Field(&BaseRewardedVideoController::_economyManager, OptionalDependency());
    d.Field(&BaseRewardedVideoController::_stackController, OptionalDependency());
  }

  // Once: the services, the video state followed, then the subclass's own.
  void InitializeServices();
  void UpdateView();
  void PlayVideoAd();
  // The gold of the video-ad reward pool; 0 without one.
  int64_t GoldRewardAmount();

  AdsSource Source() const { return _source; }
  void SetSource(AdsSource source) { _source = source; }
  bool Initialized() const { return _initialized; }

 protected:
  void OnStart() override;
  void OnDestroyed() override;
  void OnDestroy() override;

  virtual void DoInitializeServices() = 0;
  virtual void OnRewardGiven() = 0;
  virtual void OnRewardFail() = 0;
  virtual void DoUpdateView() = 0;

  void GiveReward();
  void RewardedVideoStateUpdate(AdState oldState, AdState newState);

  std::shared_ptr<IEconomyManager> _economyManager;
  std::shared_ptr<RewardedAdsManager> _rewardedAdsManager;
  AdsSource _source = AdsSource::Unknown;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;

 private:
  void OnRewarded();
  void OnFail();
  void StopListening();

  bool _initialized = false;
  Engyn::Ref<RewardInstantPopupController> _rewardPopupTemplate;
  Engyn::Subscription _stateSubscription;
  Engyn::Subscription _rewardGivenSubscription;
  Engyn::Subscription _rewardFailSubscription;
};
