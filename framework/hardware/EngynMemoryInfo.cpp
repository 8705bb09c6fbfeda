#include "framework/hardware/EngynMemoryInfo.hpp"

#include <algorithm>

#include "framework/hardware/InfoToStringExtension.hpp"
#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Hardware {

uint64_t EngynMemoryInfo::TotalMemory() {
  return Engyn::App::Current().PhysicalMemoryBytes();
}

uint64_t EngynMemoryInfo::FreeMemory() {
  // Never above the total, so the used memory cannot wrap round.
  return std::min(MemInfoText::Parse(MemInfoText::ReadFile(_memInfoPath)).AvailableBytes, TotalMemory());
}

std::string EngynMemoryInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<EngynMemoryInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
