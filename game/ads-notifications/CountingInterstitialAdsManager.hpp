#pragma once
#include <cstdint>

#include "game/ads-notifications/InterstitialAdsManager.hpp"

// For tests: the interstitial requests of a screen, counted; nothing loads or plays. The rules'
// own answers are the ads tests'.
class CountingInterstitialAdsManager : public InterstitialAdsManager {
 public:
  void LoadVideo(AdsSource, int32_t, int32_t, bool) override { ++LoadRequests; }
  bool PlayVideo(AdsSource, int32_t, int32_t) override {
    ++PlayRequests;
    return false;
  }
  int32_t LoadRequests = 0;
  int32_t PlayRequests = 0;
};
