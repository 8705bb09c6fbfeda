#pragma once
#include <string>

namespace Lanternfold::Ads {

// Where a loader reports the end of a load.
class IAdLoadDelegate {
 public:
  virtual ~IAdLoadDelegate() = default;
  virtual void LoadFinished() = 0;
  virtual void LoadFailed(const std::string& error) = 0;
};

}  // namespace Lanternfold::Ads
