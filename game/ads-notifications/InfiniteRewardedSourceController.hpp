/*
 * Answers with constants, reading no configuration and keeping no count, so AdsAvailable stays 1
 * however many videos were watched.
 */
#pragma once
#include "game/ads-notifications/BaseRewardedSourceController.hpp"

// No limit: always one more video.
class InfiniteRewardedSourceController : public BaseRewardedSourceController {
 public:
  bool MaxLimitReached() override { return false; }
  int32_t AdsAvailable() override { return 1; }
  void Init(const ConfigModel*) override {}
  bool FeatureAvailable() override { return true; }
  void UpdateRewardedVideoConfig() override {}
};
