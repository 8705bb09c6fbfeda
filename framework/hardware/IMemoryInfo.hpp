#pragma once
#include <cstdint>

namespace Lanternfold::Hardware {

// Memory facts of the device, in bytes; a fact that cannot be told is 0.
class IMemoryInfo {
 public:
  virtual ~IMemoryInfo() = default;
  virtual uint64_t TotalMemory() = 0;
  virtual uint64_t FreeMemory() = 0;
  virtual uint64_t UsedMemory() = 0;
  virtual uint64_t ActiveMemory() = 0;
};

}  // namespace Lanternfold::Hardware
