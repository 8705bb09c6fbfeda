#pragma once
#include <cstdint>
#include <string>

#include "framework/hardware/IMemoryInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The memory facts of Android, asked of the activity manager at every read. A Java error gives
// 0 for the fact; other failures of the bridge reach the caller.
class AndroidMemoryInfo : public Engyn::Object, public IMemoryInfo {
 public:
  static constexpr const char* MemoryInfoClass = "android.app.ActivityManager$MemoryInfo";

  uint64_t TotalMemory() override;
  uint64_t FreeMemory() override;
  // Total minus free, each read anew; never below 0.
  uint64_t UsedMemory() override;
  uint64_t ActiveMemory() override { return UsedMemory(); }
  std::string ToString() const override;
};

// The storage facts of the data partition on Android, asked at every read, with the same
// failures as the memory facts.
class AndroidStorageInfo : public Engyn::Object, public IStorageInfo {
 public:
  static constexpr const char* EnvironmentClass = "android.os.Environment";
  static constexpr const char* StatFsClass = "android.os.StatFs";

  uint64_t TotalStorage() override;
  uint64_t FreeStorage() override;
  uint64_t UsedStorage() override;
  std::string ToString() const override;

  // Forgets the class-wide data path (tests).
  static void ResetForTests();

 private:
  static const std::string& DataPath();
  static uint64_t Read(const char* bytesMethod, const char* blocksMethod);
};

}  // namespace Lanternfold::Hardware
