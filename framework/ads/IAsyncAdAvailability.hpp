#pragma once
#include "framework/ads/AdsTypes.hpp"

namespace Lanternfold::Ads {

// Whether the network holds an ad ready by itself.
class IAsyncAdAvailability {
 public:
  virtual ~IAsyncAdAvailability() = default;
  virtual bool IsAvailable() const = 0;
  virtual AdAvailabilityChangedEvent& AdAvailabilityChanged() = 0;
};

}  // namespace Lanternfold::Ads
