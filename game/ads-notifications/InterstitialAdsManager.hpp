#pragma once
#include <cstdint>

#include "game/ads-notifications/AdsSource.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The interstitial adverts between levels. No advert network is installed in this build, so
// nothing is ever loaded or played; the requests are only counted, for the board's callers.
class InterstitialAdsManager : public Engyn::Object {
 public:
  // Loads an interstitial when one could be played for the source.
  virtual void LoadVideo(AdsSource source, int32_t gameType, int32_t level, bool tryNextLevel) {
    (void)source, (void)gameType, (void)level, (void)tryNextLevel;
    ++LoadRequests;
  }
  // Plays one when allowed and loaded: never here.
  virtual bool PlayVideo(AdsSource source, int32_t gameType, int32_t level) {
    (void)source, (void)gameType, (void)level;
    ++PlayRequests;
    return false;
  }
  // Counts a finished level towards the source's frequency.
  virtual void OnLevelEnded(AdsSource source) { (void)source; }

  // (old state, new state) of the video advert.
  Engyn::Event<AdState, AdState> OnVideoAdsStateUpdate;
  int32_t LoadRequests = 0;
  int32_t PlayRequests = 0;
};
