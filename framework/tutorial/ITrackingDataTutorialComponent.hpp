#pragma once
#include <memory>

#include "framework/tutorial/IAdditionalTrackingDataSource.hpp"
#include "framework/tutorial/ITutorialComponent.hpp"

namespace Lanternfold::Tutorial {

// An action whose data the tracking observer takes for the steps that follow it.
class ITrackingDataTutorialComponent : public virtual ITutorialComponent {
 public:
  virtual bool ClearAdditionalTrackingData() const = 0;
  virtual std::shared_ptr<IAdditionalTrackingDataSource> AdditionalTrackingDataSource() const = 0;
};

}  // namespace Lanternfold::Tutorial
