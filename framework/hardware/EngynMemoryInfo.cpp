#include "framework/hardware/EngynMemoryInfo.hpp"

#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Hardware {

uint64_t EngynMemoryInfo::TotalMemory() {
  return Engyn::App::Current().PhysicalMemoryBytes();
}

}  // namespace Lanternfold::Hardware
