#pragma once
#include "framework/ads/IExplicitLoadAdTypeManager.hpp"

namespace Lanternfold::Ads {

class IRewardedVideosAdTypeManager : public virtual IExplicitLoadAdTypeManager {
 public:
  // Raised with the placement name the network reports.
  virtual GiveRewardEvent& GiveReward() = 0;
};

}  // namespace Lanternfold::Ads
