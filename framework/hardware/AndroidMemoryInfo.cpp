#include "framework/hardware/AndroidMemoryInfo.hpp"

#include <optional>

#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/hardware/AndroidDeviceInfo.hpp"
#include "framework/hardware/AndroidJava.hpp"
#include "framework/hardware/InfoToStringExtension.hpp"
#include "framework/hardware/SystemFacts.hpp"

namespace Lanternfold::Hardware {

using Base::AndroidContext;
using Engyn::JavaBridge;
using Engyn::JavaObject;

namespace {

constexpr int32_t kTotalMemLevel = 16;
constexpr int32_t kStorageBytesLevel = 18;

// A figure that cannot be negative as a count of bytes.
uint64_t Bytes(int64_t value) {
  return value > 0 ? static_cast<uint64_t>(value) : 0;
}

// The long field of a memory-info object the activity manager filled.
uint64_t MemoryInfoField(const char* field) {
  auto bridge = JavaBridge::Current();
  JavaBridge::ObjectScope info(bridge, AndroidJava::NewObject(AndroidMemoryInfo::MemoryInfoClass, {}));
  {
    JavaBridge::ObjectScope manager(bridge, AndroidDeviceInfo::ActivityManager());
    if (!manager.Get()) throw Engyn::JavaBridgeError("No activity manager");
    bridge->CallMethod(manager.Get(), "getMemoryInfo", {info.Get()});
  }
  return Bytes(AndroidJava::LongField(bridge, info.Get(), field));
}

std::optional<std::string> g_dataPath;

}  // namespace

uint64_t AndroidMemoryInfo::TotalMemory() {
  try {
    if (AndroidContext::SDKVersion() >= kTotalMemLevel) return MemoryInfoField("totalMem");
    return static_cast<uint64_t>(
               SystemFacts::Current().SystemMemorySize > 0 ? SystemFacts::Current().SystemMemorySize : 0) *
           uint64_t{1048576};
  } catch (const Engyn::JavaException&) {
    return 0;
  }
}

uint64_t AndroidMemoryInfo::FreeMemory() {
  try {
    return MemoryInfoField("availMem");
  } catch (const Engyn::JavaException&) {
    return 0;
  }
}

uint64_t AndroidMemoryInfo::UsedMemory() {
  const uint64_t total = TotalMemory();
  const uint64_t free = FreeMemory();
  // The two reads are apart in time: free memory grown past the total is no used memory.
  return free < total ? total - free : 0;
}

std::string AndroidMemoryInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<AndroidMemoryInfo&>(*this));
}

void AndroidStorageInfo::ResetForTests() {
  g_dataPath.reset();
}

const std::string& AndroidStorageInfo::DataPath() {
  if (!g_dataPath) {
    auto bridge = JavaBridge::Current();
    JavaBridge::ClassScope environment(EnvironmentClass);
    JavaBridge::ObjectScope directory(
        bridge, JavaBridge::ObjectOf(bridge->CallStatic(environment.Get(), "getDataDirectory", {})));
    if (!directory.Get()) throw Engyn::JavaBridgeError("getDataDirectory gave no directory");
    g_dataPath = JavaBridge::StringOf(bridge->CallMethod(directory.Get(), "getAbsolutePath", {}));
  }
  return *g_dataPath;
}

uint64_t AndroidStorageInfo::Read(const char* bytesMethod, const char* blocksMethod) {
  try {
    auto bridge = JavaBridge::Current();
    JavaBridge::ObjectScope stat(bridge, AndroidJava::NewObject(StatFsClass, {DataPath()}));
    if (AndroidContext::SDKVersion() >= kStorageBytesLevel)
      return Bytes(AndroidJava::LongOf(bridge->CallMethod(stat.Get(), bytesMethod, {})));
    const int64_t blocks = AndroidJava::IntOf(bridge->CallMethod(stat.Get(), blocksMethod, {}));
    const int64_t blockSize = AndroidJava::IntOf(bridge->CallMethod(stat.Get(), "getBlockSize", {}));
    return Bytes(blocks) * Bytes(blockSize);
  } catch (const Engyn::JavaException&) {
    return 0;
  }
}

uint64_t AndroidStorageInfo::TotalStorage() {
  return Read("getTotalBytes", "getBlockCount");
}

uint64_t AndroidStorageInfo::FreeStorage() {
  return Read("getFreeBytes", "getFreeBlocks");
}

uint64_t AndroidStorageInfo::UsedStorage() {
  const uint64_t total = TotalStorage();
  const uint64_t free = FreeStorage();
  return free < total ? total - free : 0;
}

std::string AndroidStorageInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<AndroidStorageInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
