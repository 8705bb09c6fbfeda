#pragma once
#include "framework/ads/IAsyncAdAvailability.hpp"

namespace Lanternfold::Ads {

// A flag, false at first, raising its event only when it changes.
class AsyncAdAvailability : public IAsyncAdAvailability {
 public:
  bool IsAvailable() const override { return _available; }
  AdAvailabilityChangedEvent& AdAvailabilityChanged() override { return _changed; }

 protected:
  void SetAvailable(bool available) {
    if (available == _available) return;
    _available = available;
    _changed.Raise(available);
  }

 private:
  bool _available = false;
  AdAvailabilityChangedEvent _changed;
};

}  // namespace Lanternfold::Ads
