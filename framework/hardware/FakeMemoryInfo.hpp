/*
 * Returns four settable memory figures unchanged, with no arithmetic between them.
 */
#pragma once
#include <cstdint>

#include "framework/hardware/IMemoryInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// For tests: the memory facts as set.
class FakeMemoryInfo : public Engyn::Object, public IMemoryInfo {
 public:
  // Setting Total to 100 and Free to 40 leaves Used at 0, not 60; a test sets each figure it
  // needs.
  uint64_t Total = 0;
  uint64_t Free = 0;
  uint64_t Used = 0;
  uint64_t Active = 0;
  uint64_t TotalMemory() override { return Total; }
  uint64_t FreeMemory() override { return Free; }
  uint64_t UsedMemory() override { return Used; }
  uint64_t ActiveMemory() override { return Active; }
};

}  // namespace Lanternfold::Hardware
