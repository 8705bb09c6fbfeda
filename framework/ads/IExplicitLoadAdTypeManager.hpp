#pragma once
#include <string>

#include "framework/ads/IAdTypeManager.hpp"

namespace Lanternfold::Ads {

// A kind loaded on request.
class IExplicitLoadAdTypeManager : public virtual IAdTypeManager {
 public:
  virtual void Load(const std::string& placement) = 0;
  virtual ErrorEvent& LoadError() = 0;
};

}  // namespace Lanternfold::Ads
