#pragma once
#include "game/ads-notifications/AdsSource.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The rewarded videos a feature may offer. No advert network is installed in this build: no
// offer is shown, no video loads, and a play asked for anyway fails at once.
class RewardedAdsManager : public Engyn::Object {
 public:
  // Whether the feature should offer a video for the source.
  virtual bool ShouldShowRewardedFeature(AdsSource source) {
    (void)source;
    return false;
  }
  // Whether a video may play for the source: videos on in the configuration, the source known
  // and below its limit. Never here: there is no network to play one.
  virtual bool CanPlayRewardedVideo(AdsSource source) {
    (void)source;
    return false;
  }
  // The source's video state; uninitialised when the source reached its limit.
  virtual AdState RewardedAdState(AdsSource source) {
    (void)source;
    return AdState::UNINITIALIZED;
  }
  // Videos still available today for the source; none while no video can play.
  virtual int32_t GetRemainingAds(AdsSource source) {
    (void)source;
    return 0;
  }
  virtual void LoadRewardedVideo(AdsSource source) {
    (void)source;
    ++LoadRequests;
  }
  virtual void PlayRewardedVideo(AdsSource source) {
    (void)source;
    ++PlayRequests;
    OnRewardFail.Raise();
  }

  // Every rewarded-video state change: the old state, then the new one.
  Engyn::Event<AdState, AdState> OnVideoAdsStateUpdate;
  Engyn::Event<> OnRewardGiven;
  Engyn::Event<> OnRewardFail;
  int32_t LoadRequests = 0;
  int32_t PlayRequests = 0;
};
