#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/hardware/EngynMemoryInfo.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The device facts of the engine alone. The screen's size and safe area are read at first use
// and kept (the app is portrait-only), so a host's simulated notch is seen as a phone's. The
// device id is a GUID made once and kept in the keychain, so each desktop has its own. The
// companions may be set; the memory facts are the machine's until set.
class EngynDeviceInfo : public Engyn::Object, public IDeviceInfo {
 public:
  std::string String() override;
  std::string Uid() override;
  std::shared_ptr<IMemoryInfo> MemoryInfo() override { return _memoryInfo; }
  std::shared_ptr<IStorageInfo> StorageInfo() override { return _storageInfo; }
  std::shared_ptr<IAppInfo> AppInfo() override { return _appInfo; }
  std::shared_ptr<INetworkInfo> NetworkInfo() override { return _networkInfo; }
  // Unset: "android" or "ios" when the engine runs there, else "engyn", worked out at each read.
  std::string Platform() override;
  std::string PlatformVersion() override;
  std::string Architecture() override { return ""; }
  std::string Model() override;
  std::string Language() override;
  std::string AdvertisingId() override { return _advertisingId.value_or(""); }
  bool AdvertisingIdEnabled() override { return _advertisingIdEnabled; }
  int32_t MaxTextureSize() override;
  Engyn::Vector2 ScreenSize() override;
  Engyn::Rect SafeAreaRectSize() override;
  float ScreenDpi() override;
  int32_t CpuCores() override;
  int32_t CpuFreq() override;
  std::string CpuModel() override;
  std::string CpuArchitecture() override { return _cpuArchitecture.value_or(""); }
  std::string OpenglVendor() override;
  std::string OpenglRenderer() override;
  std::string OpenglExtensions() override { return _openglExtensions; }
  void SetOpenglExtensions(std::string extensions) override { _openglExtensions = std::move(extensions); }
  int32_t OpenglShadingVersion() override;
  std::string OpenglVersion() override;
  int32_t OpenglMemorySize() override;
  std::string ToString() const override;

  void SetMemoryInfo(std::shared_ptr<IMemoryInfo> info) { _memoryInfo = std::move(info); }
  void SetStorageInfo(std::shared_ptr<IStorageInfo> info) { _storageInfo = std::move(info); }
  void SetAppInfo(std::shared_ptr<IAppInfo> info) { _appInfo = std::move(info); }
  void SetNetworkInfo(std::shared_ptr<INetworkInfo> info) { _networkInfo = std::move(info); }
  void SetPlatform(std::optional<std::string> platform) { _platform = std::move(platform); }
  void SetCpuArchitecture(std::optional<std::string> architecture) {
    _cpuArchitecture = std::move(architecture);
  }
  void SetAdvertisingId(std::optional<std::string> id) { _advertisingId = std::move(id); }
  void SetAdvertisingIdEnabled(bool enabled) { _advertisingIdEnabled = enabled; }

 private:
  std::optional<Engyn::Vector2> _screenSize;
  std::optional<Engyn::Rect> _safeArea;
  std::optional<std::string> _uid;
  std::shared_ptr<IMemoryInfo> _memoryInfo = std::make_shared<EngynMemoryInfo>();
  std::shared_ptr<IStorageInfo> _storageInfo;
  std::shared_ptr<IAppInfo> _appInfo;
  std::shared_ptr<INetworkInfo> _networkInfo;
  std::optional<std::string> _platform, _cpuArchitecture, _advertisingId;
  bool _advertisingIdEnabled = false;
  std::string _openglExtensions;
};

}  // namespace Lanternfold::Hardware
