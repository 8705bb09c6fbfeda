#pragma once
#include "framework/hardware/IMemoryInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The memory facts of the machine the app runs on, asked of the app at every read.
class EngynMemoryInfo : public Engyn::Object, public IMemoryInfo {
 public:
  uint64_t TotalMemory() override;
};

}  // namespace Lanternfold::Hardware
