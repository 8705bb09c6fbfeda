#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "platform/engyn/app/JavaBridge.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The device facts of Android: most are read through the engine's Java bridge at first use and
// kept for the instance's life; the engine's own facts are read at every call. The four
// companions come from the container.
class AndroidDeviceInfo : public Engyn::Object, public IDeviceInfo {
 public:
  static constexpr const char* BuildClass = "android.os.Build";
  static constexpr const char* BuildVersionClass = "android.os.Build$VERSION";
  static constexpr const char* SecureSettingsClass = "android.provider.Settings$Secure";
  static constexpr const char* ContextClass = "android.content.Context";
  static constexpr const char* ApiAvailabilityClass = "com.google.android.gms.common.GoogleApiAvailability";
  static constexpr const char* PlayServicesUtilClass = "com.google.android.gms.common.GooglePlayServicesUtil";
  static constexpr const char* AdvertisingIdClientClass =
      "com.google.android.gms.ads.identifier.AdvertisingIdClient";
  static constexpr const char* PlayServicesError = "Error retrieving Google Play Services data";
  static constexpr const char* ArchitectureError = "Error retrieving DeviceInfo Architecture";

  static void DescribeDependencies(Dependency::InjectionDescriptor<AndroidDeviceInfo>& d) {
    d.Field(&AndroidDeviceInfo::_memoryInfo, Dependency::RequiredDependency());
    d.Field(&AndroidDeviceInfo::_storageInfo, Dependency::RequiredDependency());
    d.Field(&AndroidDeviceInfo::_appInfo, Dependency::RequiredDependency());
    d.Field(&AndroidDeviceInfo::_networkInfo, Dependency::RequiredDependency());
  }

  AndroidDeviceInfo() = default;
  // The companions given (tests and container-free use).
  AndroidDeviceInfo(std::shared_ptr<IMemoryInfo> memory, std::shared_ptr<IStorageInfo> storage,
                    std::shared_ptr<IAppInfo> app, std::shared_ptr<INetworkInfo> network)
      : _memoryInfo(std::move(memory)),
        _storageInfo(std::move(storage)),
        _appInfo(std::move(app)),
        _networkInfo(std::move(network)) {}

  std::string String() override;
  std::string Uid() override;
  std::shared_ptr<IMemoryInfo> MemoryInfo() override { return _memoryInfo; }
  std::shared_ptr<IStorageInfo> StorageInfo() override { return _storageInfo; }
  std::shared_ptr<IAppInfo> AppInfo() override { return _appInfo; }
  std::shared_ptr<INetworkInfo> NetworkInfo() override { return _networkInfo; }
  std::string Platform() override { return _platform; }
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
  int32_t CpuFreq() override;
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

  // The activity's system service named by the static field `name` of android.content.Context;
  // the caller releases it.
  static Engyn::JavaObject GetSystemService(const char* name);
  static Engyn::JavaObject ActivityManager() { return GetSystemService("ACTIVITY_SERVICE"); }

 private:
  bool IsGooglePlayServicesAvailable();
  // Runs `read` on a fresh advertising-id info object, released afterwards with the class.
  template <class Read>
  auto WithAdvertisingIdInfo(Read read);

  std::shared_ptr<IMemoryInfo> _memoryInfo;
  std::shared_ptr<IStorageInfo> _storageInfo;
  std::shared_ptr<IAppInfo> _appInfo;
  std::shared_ptr<INetworkInfo> _networkInfo;
  std::optional<std::string> _string, _uid;
  std::string _platform = "android";
  std::optional<std::string> _platformVersion, _architecture;
  std::optional<bool> _isGooglePlayServicesAvailable;
  std::optional<std::string> _advertisingId;
  Engyn::Vector2 _screenSize{0.f, 0.f};
  Engyn::Rect _safeAreaRectSize{0.f, 0.f, 0.f, 0.f};
  std::string _openglExtensions;
  bool _advertisingIdEnabled = false;
  bool _advertisingIdEnabledLoaded = false;
};

}  // namespace Lanternfold::Hardware
