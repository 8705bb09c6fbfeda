#pragma once
#include <cstdint>

#include "framework/hardware/IMemoryInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// For tests: the memory facts as set.
class FakeMemoryInfo : public Engyn::Object, public IMemoryInfo {
 public:
  uint64_t Total = 0;
  uint64_t TotalMemory() override { return Total; }
};

}  // namespace Lanternfold::Hardware
