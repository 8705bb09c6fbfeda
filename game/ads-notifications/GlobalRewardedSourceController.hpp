#pragma once
#include <string>

#include "game/ads-notifications/BaseRewardedSourceController.hpp"

// A limit read from the configuration's ads table.
class GlobalRewardedSourceController : public BaseRewardedSourceController {
 public:
  static constexpr const char* kBadCountLog = "Ads global \"{0}\" is not a count of videos: read as 0";

  GlobalRewardedSourceController() = default;
  explicit GlobalRewardedSourceController(std::string amountGlobalKey)
      : AmountGlobalKey(std::move(amountGlobalKey)) {}

  bool MaxLimitReached() override { return _amountAdsSeen >= _maxAmountAds; }
  int32_t AdsAvailable() override { return _maxAmountAds - _amountAdsSeen; }
  void Init(const ConfigModel* config) override;

  // The ads global as a count of videos: 0 when missing; a value of another kind or a negative
  // one reads 0 too, with one log.
  static int32_t ReadAdsCount(const ConfigModel* config, const std::string& key);

  std::string ActiveGlobalKey;
  std::string AmountGlobalKey;
};
