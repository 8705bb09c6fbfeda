#pragma once
#include <cstdint>

namespace Lanternfold::Hardware {

// Memory facts of the device.
class IMemoryInfo {
 public:
  virtual ~IMemoryInfo() = default;
  // The device's total memory in bytes; 0 when it cannot be told.
  virtual uint64_t TotalMemory() = 0;
};

}  // namespace Lanternfold::Hardware
