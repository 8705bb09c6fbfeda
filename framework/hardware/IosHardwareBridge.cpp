#include "framework/hardware/IosHardwareBridge.hpp"

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Hardware {

namespace {

std::shared_ptr<const IosHardwareBridge::Native>& Slot() {
  static std::shared_ptr<const IosHardwareBridge::Native> native;
  return native;
}

template <class R>
R Call(std::function<R()> IosHardwareBridge::Native::*entry) {
  if (Engyn::App::Current().Platform() != Engyn::RuntimePlatform::IPhonePlayer)
    throw Engyn::NotImplementedError(IosHardwareBridge::NotSupportedMessage);
  const std::shared_ptr<const IosHardwareBridge::Native> native = Slot();
  if (!native || !((*native).*entry))
    throw Engyn::NotImplementedError(IosHardwareBridge::NotSupportedMessage);
  return ((*native).*entry)();
}

}  // namespace

void IosHardwareBridge::SetNative(std::shared_ptr<const Native> native) {
  Slot() = std::move(native);
}

// clang-format off
std::string IosHardwareBridge::LFEngynHardwareGetDeviceString() { return Call(&Native::deviceString); }
std::string IosHardwareBridge::LFEngynHardwareGetDevicePlatformVersion() { return Call(&Native::devicePlatformVersion); }
std::string IosHardwareBridge::LFEngynHardwareGetDeviceArchitecture() { return Call(&Native::deviceArchitecture); }
std::string IosHardwareBridge::LFEngynHardwareGetDeviceAdvertisingId() { return Call(&Native::deviceAdvertisingId); }
bool IosHardwareBridge::LFEngynHardwareGetDeviceAdvertisingIdEnabled() { return Call(&Native::deviceAdvertisingIdEnabled); }
uint64_t IosHardwareBridge::LFEngynHardwareGetTotalMemory() { return Call(&Native::totalMemory); }
uint64_t IosHardwareBridge::LFEngynHardwareGetFreeMemory() { return Call(&Native::freeMemory); }
uint64_t IosHardwareBridge::LFEngynHardwareGetUsedMemory() { return Call(&Native::usedMemory); }
uint64_t IosHardwareBridge::LFEngynHardwareGetActiveMemory() { return Call(&Native::activeMemory); }
std::string IosHardwareBridge::LFEngynHardwareGetAppId() { return Call(&Native::appId); }
std::string IosHardwareBridge::LFEngynHardwareGetAppVersion() { return Call(&Native::appVersion); }
std::string IosHardwareBridge::LFEngynHardwareGetAppShortVersion() { return Call(&Native::appShortVersion); }
std::string IosHardwareBridge::LFEngynHardwareGetAppLanguage() { return Call(&Native::appLanguage); }
std::string IosHardwareBridge::LFEngynHardwareGetAppCountry() { return Call(&Native::appCountry); }
std::string IosHardwareBridge::LFEngynHardwareGetNetworkConnectivity() { return Call(&Native::networkConnectivity); }
std::string IosHardwareBridge::LFEngynHardwareGetNetworkProxy() { return Call(&Native::networkProxy); }
std::string IosHardwareBridge::LFEngynHardwareGetNetworkIpAddress() { return Call(&Native::networkIpAddress); }
uint64_t IosHardwareBridge::LFEngynHardwareGetTotalStorage() { return Call(&Native::totalStorage); }
uint64_t IosHardwareBridge::LFEngynHardwareGetFreeStorage() { return Call(&Native::freeStorage); }
uint64_t IosHardwareBridge::LFEngynHardwareGetUsedStorage() { return Call(&Native::usedStorage); }
// clang-format on

}  // namespace Lanternfold::Hardware
