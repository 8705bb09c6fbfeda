/*
 * Takes a source's video limit from the ads globals and starts its count again at zero. Init has
 * to run before the limit questions mean anything.
 */
#include "game/ads-notifications/GlobalRewardedSourceController.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "game/ads-notifications/AdsConfigValues.hpp"
#include "game/model/ConfigModel.hpp"

void GlobalRewardedSourceController::Init(const ConfigModel* config) {
  _amountAdsSeen = 0;
  _maxAmountAds = ReadAdsCount(config, AmountGlobalKey);
}

int32_t GlobalRewardedSourceController::ReadAdsCount(const ConfigModel* config, const std::string& key) {
  if (!config) return 0;
  const auto node = config->GetAdsGlobal(key);
  if (AdsConfigValues::IsMissing(node.get())) return 0;
  int32_t value = 0;
  // With a limit of 0, MaxLimitReached is true at once, since 0 >= 0.
  if (AdsConfigValues::ReadInt(node.get(), value) && value >= 0) return value;
  Lanternfold::Base::Log::e(Lanternfold::Utils::Format(kBadCountLog, key));
  return 0;
}
