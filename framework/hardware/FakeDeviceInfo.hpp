/*
 * Answers the device questions from public fields or fixed constants, so a test assigns a field
 * and the next call returns it. Nothing is cached or checked. The memory companion exists from the
 * start, while the storage, app and network companions stay null until a test assigns them.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/hardware/FakeMemoryInfo.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// For tests: the device facts as set.
class FakeDeviceInfo : public Engyn::Object, public IDeviceInfo {
 public:
  std::string Name = "Fake Phone";
  std::string Id = "fake-device-id";
  std::string PlatformName = "android";
  std::string Version = "14";
  std::string Abi = "arm64-v8a";
  // IDFA() is not overridden here, so the base version returns this value too, by way of
  // AdvertisingId().
  std::string AdId;
  bool AdEnabled = false;
  Engyn::Vector2 Size{1080.f, 1920.f};
  // Independent of Size: a test that sets Size to 1440 x 2560 still gets a safe area of 1080 x
  // 1920 until it sets this as well.
  Engyn::Rect SafeArea{0.f, 0.f, 1080.f, 1920.f};
  // Held as the concrete fake, so a test can write Memory->Free directly; MemoryInfo() hands out
  // the same object through the interface.
  std::shared_ptr<FakeMemoryInfo> Memory = std::make_shared<FakeMemoryInfo>();
  std::shared_ptr<IStorageInfo> Storage;
  std::shared_ptr<IAppInfo> App;
  std::shared_ptr<INetworkInfo> Network;
  std::string Extensions;

  // Shares Name with Model(), so changing that field changes both answers.
  std::string String() override { return Name; }
  std::string Uid() override { return Id; }
  std::shared_ptr<IMemoryInfo> MemoryInfo() override { return Memory; }
  std::shared_ptr<IStorageInfo> StorageInfo() override { return Storage; }
  std::shared_ptr<IAppInfo> AppInfo() override { return App; }
  std::shared_ptr<INetworkInfo> NetworkInfo() override { return Network; }
  std::string Platform() override { return PlatformName; }
  std::string PlatformVersion() override { return Version; }
  std::string Architecture() override { return Abi; }
  std::string Model() override { return Name; }
  std::string Language() override { return "English"; }
  std::string AdvertisingId() override { return AdId; }
  bool AdvertisingIdEnabled() override { return AdEnabled; }
  int32_t MaxTextureSize() override { return 4096; }
  Engyn::Vector2 ScreenSize() override { return Size; }
  Engyn::Rect SafeAreaRectSize() override { return SafeArea; }
  float ScreenDpi() override { return 420.f; }
  int32_t CpuCores() override { return 8; }
  int32_t CpuFreq() override { return 2400; }
  std::string CpuModel() override { return ""; }
  std::string CpuArchitecture() override { return Abi; }
  std::string OpenglVendor() override { return ""; }
  std::string OpenglRenderer() override { return ""; }
  std::string OpenglExtensions() override { return Extensions; }
  void SetOpenglExtensions(std::string extensions) override { Extensions = std::move(extensions); }
  int32_t OpenglShadingVersion() override { return 0; }
  std::string OpenglVersion() override { return ""; }
  int32_t OpenglMemorySize() override { return 0; }
};

}  // namespace Lanternfold::Hardware
