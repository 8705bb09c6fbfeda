#pragma once
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Lifecycle {

// Takes part in the teardown, last registered first: its routine (or none) runs a step a frame.
class ITeardownComponent {
 public:
  virtual ~ITeardownComponent() = default;
  virtual Engyn::Routine Teardown() = 0;
};

}  // namespace Lanternfold::Lifecycle
