#pragma once
#include <string>

#include "framework/ads/AdsTypes.hpp"

namespace Lanternfold::Ads {

// One ad kind's state machine as the game drives it.
class IAdTypeManager {
 public:
  virtual ~IAdTypeManager() = default;
  virtual void SetEnable(bool enable) = 0;
  virtual AdState State() const = 0;
  virtual AdStateChangedEvent& StateChanged() = 0;
  virtual void Show(const std::string& placement) = 0;
  virtual ErrorEvent& ShowError() = 0;
};

}  // namespace Lanternfold::Ads
