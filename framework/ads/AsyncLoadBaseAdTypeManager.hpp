#pragma once
#include <memory>
#include <string>

#include "framework/ads/BaseAdTypeManager.hpp"
#include "framework/ads/IAsyncAdAvailability.hpp"

namespace Lanternfold::Ads {

// Kinds the network keeps ready by itself: AVAILABLE while it has one, LOADING otherwise.
class AsyncLoadBaseAdTypeManager : public BaseAdTypeManager {
 public:
  AsyncLoadBaseAdTypeManager(std::string typeName, std::shared_ptr<IAsyncAdAvailability> availability);
  ~AsyncLoadBaseAdTypeManager() override;

 protected:
  AdState DefaultState() override;

 private:
  void OnAvailabilityChanged(bool available);

  std::shared_ptr<IAsyncAdAvailability> _availability;
  Engyn::Subscription _subscription;
};

}  // namespace Lanternfold::Ads
