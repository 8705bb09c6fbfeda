/*
 * Turns the network's offer-wall event into the availability kept by the base, from construction
 * on.
 */
#pragma once
#include <memory>

#include "framework/ads/AsyncAdAvailability.hpp"
#include "framework/ads/IMediationNetwork.hpp"

namespace Lanternfold::Ads {

// Follows the mediation network's offer-wall availability.
class IronSourceOfferWallAvailability : public AsyncAdAvailability {
 public:
  // The network is needed only to subscribe; the reference is not kept.
  explicit IronSourceOfferWallAvailability(IMediationNetwork& network)
      : _subscription(network.Events().OfferwallAvailable.Subscribe(
            [this](bool available) { SetAvailable(available); })) {}

 private:
  Engyn::Subscription _subscription;
};

}  // namespace Lanternfold::Ads
