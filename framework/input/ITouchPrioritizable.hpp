#pragma once
#include <cstdint>

namespace Lanternfold::EventSystems {

// A component that tells the custom-sorting raycaster how eagerly its object takes touches:
// higher goes first.
class ITouchPrioritizable {
 public:
  virtual ~ITouchPrioritizable() = default;
  virtual int32_t TouchPriority() const = 0;
};

}  // namespace Lanternfold::EventSystems
