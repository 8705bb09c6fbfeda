#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Lanternfold::Hardware {

// The hardware entry points of the native plug-in library on iOS. This build has no such
// library: off iOS every entry point fails with NotImplementedError "Only iOS Supported" at once,
// and on iOS it calls the native side a host (or a test) installed, failing the same way without.
class IosHardwareBridge {
 public:
  static constexpr const char* NotSupportedMessage = "Only iOS Supported";

  struct Native {
    std::function<std::string()> deviceString, devicePlatformVersion, deviceArchitecture, deviceAdvertisingId;
    std::function<bool()> deviceAdvertisingIdEnabled;
    std::function<uint64_t()> totalMemory, freeMemory, usedMemory, activeMemory;
    std::function<std::string()> appId, appVersion, appShortVersion, appLanguage, appCountry;
    std::function<std::string()> networkConnectivity, networkProxy, networkIpAddress;
    std::function<uint64_t()> totalStorage, freeStorage, usedStorage;
  };
  // Replaces the native side; nullptr removes it.
  static void SetNative(std::shared_ptr<const Native> native);

  static std::string LFEngynHardwareGetDeviceString();
  static std::string LFEngynHardwareGetDevicePlatformVersion();
  static std::string LFEngynHardwareGetDeviceArchitecture();
  static std::string LFEngynHardwareGetDeviceAdvertisingId();
  static bool LFEngynHardwareGetDeviceAdvertisingIdEnabled();
  static uint64_t LFEngynHardwareGetTotalMemory();
  static uint64_t LFEngynHardwareGetFreeMemory();
  static uint64_t LFEngynHardwareGetUsedMemory();
  static uint64_t LFEngynHardwareGetActiveMemory();
  static std::string LFEngynHardwareGetAppId();
  static std::string LFEngynHardwareGetAppVersion();
  static std::string LFEngynHardwareGetAppShortVersion();
  static std::string LFEngynHardwareGetAppLanguage();
  static std::string LFEngynHardwareGetAppCountry();
  static std::string LFEngynHardwareGetNetworkConnectivity();
  static std::string LFEngynHardwareGetNetworkProxy();
  static std::string LFEngynHardwareGetNetworkIpAddress();
  static uint64_t LFEngynHardwareGetTotalStorage();
  static uint64_t LFEngynHardwareGetFreeStorage();
  static uint64_t LFEngynHardwareGetUsedStorage();
};

}  // namespace Lanternfold::Hardware
