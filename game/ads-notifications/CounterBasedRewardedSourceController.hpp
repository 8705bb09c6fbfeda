#pragma once
#include <memory>
#include <string>

#include "game/ads-notifications/Counter.hpp"
#include "game/ads-notifications/GlobalRewardedSourceController.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"

// A daily limit counted in the player's save: the counter is the one the player's ads data
// holds, so the count survives restarts within the day and resets with the day.
class CounterBasedRewardedSourceController : public GlobalRewardedSourceController {
 public:
  CounterBasedRewardedSourceController(std::string amountGlobalKey, std::shared_ptr<Counter> counter,
                                       std::shared_ptr<PlayerVideoAdsData> playerVideoAdsData)
      : GlobalRewardedSourceController(std::move(amountGlobalKey)),
        _counter(std::move(counter)),
        _playerVideoAdsData(std::move(playerVideoAdsData)) {}
  // A fixed maximum, not read from the ads table.
  CounterBasedRewardedSourceController(int32_t maxAmountAds, std::shared_ptr<Counter> counter,
                                       std::shared_ptr<PlayerVideoAdsData> playerVideoAdsData)
      : _counter(std::move(counter)), _playerVideoAdsData(std::move(playerVideoAdsData)) {
    _maxAmountAds = maxAmountAds;
  }

  bool MaxLimitReached() override {
    if (_playerVideoAdsData) _playerVideoAdsData->CheckRestart();
    return _counter->Amount >= _maxAmountAds;
  }
  int32_t AdsAvailable() override { return _maxAmountAds - _counter->Amount; }
  void Init(const ConfigModel* config) override {
    if (!AmountGlobalKey.empty()) _maxAmountAds = ReadAdsCount(config, AmountGlobalKey);
  }
  void UpdateRewardedVideoConfig() override { ++_counter->Amount; }

  const std::shared_ptr<Counter>& GetCounter() const { return _counter; }

 private:
  std::shared_ptr<Counter> _counter;
  std::shared_ptr<PlayerVideoAdsData> _playerVideoAdsData;
};
