#pragma once
#include <string>

#include "framework/ads/IAdTypeManager.hpp"

namespace Lanternfold::Ads {

// The offer wall, and the survey wall, whose network pushes its rewards itself.
class IOfferWallAdTypeManager : public virtual IAdTypeManager {
 public:
  virtual void GetRewards(const std::string& placement) = 0;
  virtual GetRewardsSuccessEvent& GetRewardsSuccess() = 0;
  virtual ErrorEvent& GetRewardsError() = 0;
};

}  // namespace Lanternfold::Ads
