#pragma once
#include <cstdint>

namespace Lanternfold::Hardware {

// Space of the partition that holds the app's data, in bytes; a fact that cannot be told is 0.
class IStorageInfo {
 public:
  virtual ~IStorageInfo() = default;
  virtual uint64_t TotalStorage() = 0;
  virtual uint64_t FreeStorage() = 0;
  virtual uint64_t UsedStorage() = 0;
};

}  // namespace Lanternfold::Hardware
