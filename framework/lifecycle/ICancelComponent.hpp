#pragma once
#include "framework/lifecycle/ICancelListener.hpp"

namespace Lanternfold::Lifecycle {

// Cancels its setup work and then tells the listener once (it may do so later). The listener
// belongs to the controller and lives until the controller is destroyed.
class ICancelComponent {
 public:
  virtual ~ICancelComponent() = default;
  virtual void Cancel(ICancelListener& listener) = 0;
};

}  // namespace Lanternfold::Lifecycle
