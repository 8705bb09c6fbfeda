#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/hardware/IMemoryInfo.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Vector2.hpp"

namespace Lanternfold::Hardware {

class IAppInfo;
class INetworkInfo;
class IStorageInfo;

// Facts of the device the app runs on, and its four companion facts.
class IDeviceInfo {
 public:
  virtual ~IDeviceInfo() = default;
  // Display name of the device: maker and model.
  virtual std::string String() = 0;
  // Stable id of the device; the back end's device id.
  virtual std::string Uid() = 0;
  // The companions; none when the device tells none.
  virtual std::shared_ptr<IMemoryInfo> MemoryInfo() = 0;
  virtual std::shared_ptr<IStorageInfo> StorageInfo() = 0;
  virtual std::shared_ptr<IAppInfo> AppInfo() = 0;
  virtual std::shared_ptr<INetworkInfo> NetworkInfo() = 0;
  virtual std::string Platform() = 0;
  virtual std::string PlatformVersion() = 0;
  // Name of the CPU's primary instruction set.
  virtual std::string Architecture() = 0;
  virtual std::string Model() = 0;
  // The engine's English name of the system language.
  virtual std::string Language() = 0;
  // Empty when there is none.
  virtual std::string AdvertisingId() = 0;
  // True when the user allows ad tracking.
  virtual bool AdvertisingIdEnabled() = 0;
  virtual int32_t MaxTextureSize() = 0;
  // The screen's width and height in pixels.
  virtual Engyn::Vector2 ScreenSize() = 0;
  // The part of the screen free of notches and system bars: (x, y, width, height) in pixels,
  // origin at the bottom left.
  virtual Engyn::Rect SafeAreaRectSize() = 0;
  virtual float ScreenDpi() = 0;
  virtual int32_t CpuCores() = 0;
  // MHz.
  virtual int32_t CpuFreq() = 0;
  virtual std::string CpuModel() = 0;
  virtual std::string CpuArchitecture() = 0;
  virtual std::string OpenglVendor() = 0;
  virtual std::string OpenglRenderer() = 0;
  // Empty unless something sets it.
  virtual std::string OpenglExtensions() = 0;
  virtual void SetOpenglExtensions(std::string extensions) = 0;
  virtual int32_t OpenglShadingVersion() = 0;
  virtual std::string OpenglVersion() = 0;
  // Megabytes.
  virtual int32_t OpenglMemorySize() = 0;
  virtual std::string IDFA() { return AdvertisingId(); }
  // No variant looks for a rooted or jailbroken system; the login sends the answer.
  virtual bool Rooted() { return false; }
};

}  // namespace Lanternfold::Hardware
