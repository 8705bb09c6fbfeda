#pragma once
#include <string>

#include "framework/ads/IAdLoadDelegate.hpp"

namespace Lanternfold::Ads {

// Asks the network for one ad; the delegate (the manager that owns the loader) hears the end.
class IExplicitAdLoader {
 public:
  virtual ~IExplicitAdLoader() = default;
  virtual void SetDelegate(IAdLoadDelegate* loadDelegate) = 0;
  virtual void Load(const std::string& placement) = 0;
};

}  // namespace Lanternfold::Ads
