#pragma once
#include "game/ads-notifications/IRewardedSourceController.hpp"

// A limit counted in memory from each game load: the base of the configured and counted rules.
class BaseRewardedSourceController : public IRewardedSourceController {
 public:
  bool MaxLimitReached() override { return _amountAdsSeen >= _maxAmountAds; }
  int32_t AdsAvailable() override { return MaxLimitReached() ? 0 : _maxAmountAds - _amountAdsSeen; }
  void Init(const ConfigModel*) override { _amountAdsSeen = 0; }
  bool FeatureAvailable() override { return _maxAmountAds > 0; }
  void UpdateRewardedVideoConfig() override { ++_amountAdsSeen; }

 protected:
  int32_t _amountAdsSeen = 0;
  int32_t _maxAmountAds = 0;
};
