/*
 * Holds memory and storage figures in public fields that the getters return unchanged. Nothing
 * ties the fields together: setting Total to 100 and Free to 40 leaves Used at its former value,
 * so a caller sets each figure it wants reported.
 */
#pragma once
#include <cstdint>
#include <string>

#include "framework/hardware/IMemoryInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// Memory facts as set; 0 until set.
class EmptyMemoryInfo : public Engyn::Object, public IMemoryInfo {
 public:
  uint64_t TotalMemory() override { return Total; }
  uint64_t FreeMemory() override { return Free; }
  uint64_t UsedMemory() override { return Used; }
  uint64_t ActiveMemory() override { return Active; }
  std::string ToString() const override;

  // No range is checked here; Free may be set above Total.
  uint64_t Total = 0, Free = 0, Used = 0, Active = 0;
};

// Storage facts as set; 0 until set.
class EmptyStorageInfo : public Engyn::Object, public IStorageInfo {
 public:
  uint64_t TotalStorage() override { return Total; }
  uint64_t FreeStorage() override { return Free; }
  uint64_t UsedStorage() override { return Used; }
  std::string ToString() const override;

  uint64_t Total = 0, Free = 0, Used = 0;
};

}  // namespace Lanternfold::Hardware
