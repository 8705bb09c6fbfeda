#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The device facts of iOS, asked of the native plug-in library (IosHardwareBridge) and kept;
// the device id is a GUID kept in the keychain. The engine's own facts are read at every call.
class IosDeviceInfo : public Engyn::Object, public IDeviceInfo {
 public:
  static void DescribeDependencies(Dependency::InjectionDescriptor<IosDeviceInfo>& d) {
    d.Field(&IosDeviceInfo::_memoryInfo, Dependency::RequiredDependency());
    d.Field(&IosDeviceInfo::_storageInfo, Dependency::RequiredDependency());
    d.Field(&IosDeviceInfo::_appInfo, Dependency::RequiredDependency());
    d.Field(&IosDeviceInfo::_networkInfo, Dependency::RequiredDependency());
  }

  // The processor speed in MHz of a hardware model id; -1 for a model outside the table.
  static int32_t CpuFreqOf(std::string_view model);

  std::string String() override;
  std::string Uid() override;
  std::shared_ptr<IMemoryInfo> MemoryInfo() override { return _memoryInfo; }
  std::shared_ptr<IStorageInfo> StorageInfo() override { return _storageInfo; }
  std::shared_ptr<IAppInfo> AppInfo() override { return _appInfo; }
  std::shared_ptr<INetworkInfo> NetworkInfo() override { return _networkInfo; }
  std::string Platform() override { return "ios"; }
  std::string PlatformVersion() override;
  std::string Architecture() override;
  std::string Model() override;
  std::string Language() override;
  std::string AdvertisingId() override;
  bool AdvertisingIdEnabled() override;
  int32_t MaxTextureSize() override;
  Engyn::Vector2 ScreenSize() override;
  Engyn::Rect SafeAreaRectSize() override;
  float ScreenDpi() override;
  int32_t CpuCores() override;
  int32_t CpuFreq() override { return CpuFreqOf(Model()); }
  std::string CpuModel() override;
  std::string CpuArchitecture() override { return Architecture(); }
  std::string OpenglVendor() override;
  std::string OpenglRenderer() override;
  std::string OpenglExtensions() override { return _openglExtensions; }
  void SetOpenglExtensions(std::string extensions) override { _openglExtensions = std::move(extensions); }
  int32_t OpenglShadingVersion() override;
  std::string OpenglVersion() override;
  int32_t OpenglMemorySize() override;
  std::string ToString() const override;

 private:
  std::shared_ptr<IMemoryInfo> _memoryInfo;
  std::shared_ptr<IStorageInfo> _storageInfo;
  std::shared_ptr<IAppInfo> _appInfo;
  std::shared_ptr<INetworkInfo> _networkInfo;
  std::optional<std::string> _string, _uid, _platformVersion, _architecture, _advertisingId;
  Engyn::Vector2 _screenSize{0.f, 0.f};
  Engyn::Rect _safeAreaRectSize{0.f, 0.f, 0.f, 0.f};
  std::string _openglExtensions;
};

// The memory facts of iOS, asked of the native library at every read.
class IosMemoryInfo : public Engyn::Object, public IMemoryInfo {
 public:
  uint64_t TotalMemory() override;
  uint64_t FreeMemory() override;
  uint64_t UsedMemory() override;
  uint64_t ActiveMemory() override;
  std::string ToString() const override;
};

// The storage facts of iOS, asked of the native library at every read.
class IosStorageInfo : public Engyn::Object, public IStorageInfo {
 public:
  uint64_t TotalStorage() override;
  uint64_t FreeStorage() override;
  uint64_t UsedStorage() override;
  std::string ToString() const override;
};

}  // namespace Lanternfold::Hardware
