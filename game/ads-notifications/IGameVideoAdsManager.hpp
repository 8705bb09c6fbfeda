/*
 * Separates the game from the advert network by an interface of requests, state getters and
 * events. Load, play and show requests return nothing, so a caller reads the current state through
 * a getter and follows later changes by subscribing to the matching event. Each format has its own
 * state event, while the two reward events are separate from those. The empty implementation lets
 * callers keep the same code path when there are no adverts.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "game/ads-notifications/AdsSource.hpp"
#include "game/ads-notifications/IVideoAdsDataProvider.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The game's only way to the adverts: every request names its source, and what happens is learned
// from the state events. It exists from the title screen on.
class IGameVideoAdsManager {
 public:
  // (old state, new state).
  using StateUpdateEvent = Engyn::Event<AdState, AdState>;

  virtual ~IGameVideoAdsManager() = default;
  virtual AdState InterstitialAdState() const = 0;
  virtual AdState SurveyWallState() const = 0;
  virtual AdState RewardedAdsState() const = 0;
  // Can be null, as in the empty manager, so check it before use.
  virtual std::shared_ptr<IVideoAdsDataProvider> VideoAdsDataProvider() const = 0;
  virtual Engyn::Event<>& OnRewardedVideoRewardCompleted() = 0;
  virtual StateUpdateEvent& OnRewardedAdsStateUpdate() = 0;
  virtual StateUpdateEvent& OnInterstitialAdsStateUpdate() = 0;
  virtual StateUpdateEvent& OnBannerStateUpdate() = 0;
  virtual StateUpdateEvent& OnSurveyWallStateUpdate() = 0;
  // Seconds of ad-free time earned on the survey wall.
  virtual Engyn::Event<int32_t>& SurveyRewarded() = 0;
  virtual void LoadRewardedVideo(AdsSource source) = 0;
  virtual void PlayRewardedVideo(AdsSource source) = 0;
  // InterstitialAdsManager asks for a load only in state IDLE and for a play only in state
  // AVAILABLE.
  virtual void LoadInterstitialVideo(AdsSource source) = 0;
  virtual void PlayInterstitialVideo(AdsSource source) = 0;
  virtual void ShowBanner(AdsSource source) = 0;
  virtual void HideBanner(AdsSource source) = 0;
  virtual void ShowSurveyWall(AdsSource source) = 0;
};

// No advert network: nothing loads, nothing plays, no event is raised.
class EmptyGameVideoAdsManager : public Engyn::Object, public IGameVideoAdsManager {
 public:
  // UNINITIALIZED is neither IDLE nor AVAILABLE, so code that waits for those states sends no load
  // or play request.
  AdState InterstitialAdState() const override { return AdState::UNINITIALIZED; }
  AdState SurveyWallState() const override { return AdState::UNINITIALIZED; }
  AdState RewardedAdsState() const override { return AdState::UNINITIALIZED; }
  std::shared_ptr<IVideoAdsDataProvider> VideoAdsDataProvider() const override { return nullptr; }
  Engyn::Event<>& OnRewardedVideoRewardCompleted() override { return _rewardCompleted; }
  StateUpdateEvent& OnRewardedAdsStateUpdate() override { return _rewarded; }
  StateUpdateEvent& OnInterstitialAdsStateUpdate() override { return _interstitial; }
  StateUpdateEvent& OnBannerStateUpdate() override { return _banner; }
  StateUpdateEvent& OnSurveyWallStateUpdate() override { return _survey; }
  Engyn::Event<int32_t>& SurveyRewarded() override { return _surveyRewarded; }
  void LoadRewardedVideo(AdsSource) override {}
  void PlayRewardedVideo(AdsSource) override {}
  void LoadInterstitialVideo(AdsSource) override {}
  void PlayInterstitialVideo(AdsSource) override {}
  void ShowBanner(AdsSource) override {}
  void HideBanner(AdsSource) override {}
  void ShowSurveyWall(AdsSource) override {}

 private:
  // Held as members because the getters return references: subscribers need a real event object to
  // attach to, even though nothing here raises it.
  Engyn::Event<> _rewardCompleted;
  StateUpdateEvent _rewarded, _interstitial, _banner, _survey;
  Engyn::Event<int32_t> _surveyRewarded;
};
