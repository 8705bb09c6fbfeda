#pragma once
#include <filesystem>
#include <string>

#include "framework/hardware/IMemoryInfo.hpp"
#include "framework/hardware/MemInfoText.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The memory facts of the machine the app runs on, asked at every read: the total is the app's
// physical memory (the system's, or the figure a headless app was given), the free memory the
// meminfo file's available memory, at most the total. Used and active are the rest.
class EngynMemoryInfo : public Engyn::Object, public IMemoryInfo {
 public:
  EngynMemoryInfo() = default;
  // Another meminfo file (tests).
  explicit EngynMemoryInfo(std::filesystem::path memInfoPath) : _memInfoPath(std::move(memInfoPath)) {}

  uint64_t TotalMemory() override;
  uint64_t FreeMemory() override;
  uint64_t UsedMemory() override { return TotalMemory() - FreeMemory(); }
  uint64_t ActiveMemory() override { return UsedMemory(); }
  std::string ToString() const override;

 private:
  std::filesystem::path _memInfoPath = MemInfoText::DefaultPath;
};

}  // namespace Lanternfold::Hardware
