#pragma once
#include "framework/lifecycle/PhaseComponentStateType.hpp"

namespace Lanternfold::Lifecycle {

// A phase, asked about one object by its address as a whole (dynamic_cast<const void*>).
class IComponentStateProvider {
 public:
  virtual ~IComponentStateProvider() = default;
  virtual PhaseComponentStateType GetComponentState(const void* component) const = 0;
};

}  // namespace Lanternfold::Lifecycle
