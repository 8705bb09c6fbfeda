#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "framework/utils/ISimulateable.hpp"

namespace Lanternfold::Utils {

class SimulateableUtils {
 public:
  // The smallest non-zero key timestamp of the list; 0 when there is none.
  static int64_t KeyTimestamp(std::span<const std::shared_ptr<ISimulateable>> sims);
};

}  // namespace Lanternfold::Utils
