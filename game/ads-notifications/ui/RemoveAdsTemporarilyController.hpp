#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

class IAdsReminderConfigProvider;

// A period without ads for one rewarded video or one survey of the survey wall. The view that
// holds it wires its buttons to ShowAd and ShowSurvey, refreshes them on UpdateButtonStatus and
// credits the pool GiveRewardSuccess raises (with its origin) to the wallet.
class RemoveAdsTemporarilyController : public Engyn::Behaviour {
  ENGYN_TYPE(RemoveAdsTemporarilyController, (Engyn::Behaviour))
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<RemoveAdsTemporarilyController>& d);

  static constexpr const char* kRewardedOrigin = "remove_ads_temporarily_rewarded";
  static constexpr const char* kSurveyOrigin = "remove_ads_temporarily_survey";

  void ShowAd();
  void ShowSurvey();
  AdState RewardedAdsState() const;
  AdState SurveyWallState() const;

  // (the pool of TIMED_NO_ADS seconds, the way it was earned).
  Engyn::Event<const ResourcePool&, const std::string&> GiveRewardSuccess;
  Engyn::Event<> UpdateButtonStatus;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RewardedVideoAndSurveyStatusUpdate(AdState oldState, AdState newState);
  void GiveRewardFromRewardedAd();
  void OnVideoAdRewardFail();
  void GiveRewardFromSurvey(int32_t amount);
  void StopListeningForReward();

  std::shared_ptr<IAdsReminderConfigProvider> _configProvider;
  std::shared_ptr<IGameVideoAdsManager> _gameAdsManager;
  std::shared_ptr<RewardedAdsManager> _rewardedAdsManager;
  Engyn::Subscription _rewardedStateSubscription;
  Engyn::Subscription _surveyStateSubscription;
  Engyn::Subscription _rewardGivenSubscription;
  Engyn::Subscription _rewardFailSubscription;
  Engyn::Subscription _surveySubscription;
};
