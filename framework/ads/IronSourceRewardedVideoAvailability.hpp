/*
 * Passes rewarded-video availability changes on to the base from construction on.
 */
#pragma once
#include <memory>

#include "framework/ads/AsyncAdAvailability.hpp"
#include "framework/ads/IMediationNetwork.hpp"

namespace Lanternfold::Ads {

// Follows the mediation network's rewarded-video availability.
class IronSourceRewardedVideoAvailability : public AsyncAdAvailability {
 public:
  explicit IronSourceRewardedVideoAvailability(IMediationNetwork& network)
      : _subscription(network.Events().RewardedVideoAvailabilityChanged.Subscribe(
            [this](bool available) { SetAvailable(available); })) {}

 private:
  // The handler captures this object, so the subscription belongs to it and is destroyed with it.
  Engyn::Subscription _subscription;
};

}  // namespace Lanternfold::Ads
