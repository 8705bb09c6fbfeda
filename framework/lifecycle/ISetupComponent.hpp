#pragma once
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Lifecycle {

// Takes part in the setup: its routine (or none) runs one step a frame before the next starts.
class ISetupComponent {
 public:
  virtual ~ISetupComponent() = default;
  virtual Engyn::Routine Setup() = 0;
};

}  // namespace Lanternfold::Lifecycle
