#pragma once
#include <cstdint>

namespace Lanternfold::Utils {

// Something that can be brought forward to a moment, and says when it next needs to be.
class ISimulateable {
 public:
  virtual ~ISimulateable() = default;
  virtual void Simulate(int64_t timestamp) = 0;
  virtual int64_t KeyTimestamp() const = 0;
};

}  // namespace Lanternfold::Utils
