/*
 * Answers the iOS device questions from the native bridge, from SystemFacts and from the engine's
 * Screen. Strings from the bridge and the device id pass through Kept, which asks once per object
 * and stores the answer. Screen size and safe area are stored too, with an all-zero value meaning
 * not read yet. The other facts are fetched at each call, and the memory and storage classes at
 * the end forward straight to the bridge.
 */
#include "framework/hardware/IosDeviceInfo.hpp"

#include <map>

#include "framework/hardware/InfoToStringExtension.hpp"
#include "framework/hardware/IosHardwareBridge.hpp"
#include "framework/hardware/KeptDeviceId.hpp"
#include "framework/hardware/SystemFacts.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Lanternfold::Hardware {

namespace {

using Bridge = IosHardwareBridge;

// Built on the first call and shared by all objects after that. The std::less<> comparator lets
// find take a string_view without making a std::string first.
const std::map<std::string, int32_t, std::less<>>& CpuFrequencies() {
  static const std::map<std::string, int32_t, std::less<>> table = [] {
    std::map<std::string, int32_t, std::less<>> t;
    auto add = [&t](int32_t mhz, std::initializer_list<const char*> models) {
      // emplace keeps an existing entry, so a model listed twice holds the speed of its first
      // listing. To change a speed, move the model to another line; adding it again further down
      // has no effect.
      for (const char* model : models) t.emplace(model, mhz);
    };
    add(412, {"iPhone1,1", "iPod1,1", "iPhone1,2"});
    add(520, {"Watch1,1", "Watch1,2"});
    add(532, {"iPod2,1"});
    add(600, {"iPhone2,1", "iPod3,1"});
    add(800, {"iPhone3,1", "iPhone3,2", "iPhone3,3", "iPod4,1", "AppleTV2,1", "iPhone4,1", "iPod5,1"});
    add(1000, {"iPad1,1", "iPad2,1", "iPad2,2", "iPad2,3", "iPad3,1", "iPad3,2", "iPad3,3", "iPad2,5",
               "iPad2,6", "iPad2,7", "AppleTV3,1"});
    add(1100, {"iPod7,1"});
    add(1300, {"iPhone5,1", "iPhone5,2", "iPhone5,3", "iPhone5,4", "iPhone6,1", "iPhone6,2", "iPhone6,3",
               "iPad4,4", "iPad4,5", "iPad4,6", "iPad4,7", "iPad4,8", "iPad4,9"});
    add(1400, {"iPad3,4", "iPad3,5", "iPad3,6", "iPad4,1", "iPad4,2", "iPad4,3", "iPhone7,2", "iPhone7,1",
               "AppleTV5,3", "iPad5,1", "iPad5,2"});
    add(1500, {"iPad5,3", "iPad5,4"});
    add(1850, {"iPhone8,1", "iPhone8,2", "iPhone8,4"});
    add(2160, {"iPad6,3", "iPad6,4"});
    add(2260, {"iPad6,7", "iPad6,8"});
    add(2340, {"iPhone9,1", "iPhone9,3", "iPhone9,2", "iPhone9,4"});
    return t;
  }();
  return table;
}

// The test is whether the optional holds a value, not whether the text is empty, so an empty
// answer is kept as well. If read throws, the cache stays unset and the next call asks again. The
// reference points into the object; the getters return a copy of it.
template <class Read>
const std::string& Kept(std::optional<std::string>& cache, Read read) {
  if (!cache) cache = read();
  return *cache;
}

}  // namespace

// The match is exact, including case: "iPhone8,1" gives 1850, while "iPhone8" gives -1. CpuFreq()
// passes Model() here, so callers of that method must expect -1 too.
int32_t IosDeviceInfo::CpuFreqOf(std::string_view model) {
  const auto& table = CpuFrequencies();
  auto it = table.find(model);
  return it == table.end() ? -1 : it->second;
}

std::string IosDeviceInfo::String() {
  return Kept(_string, &Bridge::LFEngynHardwareGetDeviceString);
}

std::string IosDeviceInfo::Uid() {
  return Kept(_uid, &KeptDeviceId::Read);
}

std::string IosDeviceInfo::PlatformVersion() {
  return Kept(_platformVersion, &Bridge::LFEngynHardwareGetDevicePlatformVersion);
}

std::string IosDeviceInfo::Architecture() {
  return Kept(_architecture, &Bridge::LFEngynHardwareGetDeviceArchitecture);
}

std::string IosDeviceInfo::AdvertisingId() {
  return Kept(_advertisingId, &Bridge::LFEngynHardwareGetDeviceAdvertisingId);
}

// Not kept, unlike the advertising id: a changed answer shows at the next call, while the id stays
// as first read for the life of the object.
bool IosDeviceInfo::AdvertisingIdEnabled() {
  return Bridge::LFEngynHardwareGetDeviceAdvertisingIdEnabled();
}

std::string IosDeviceInfo::Model() {
  return SystemFacts::Current().DeviceModel;
}

std::string IosDeviceInfo::Language() {
  return SystemFacts::Current().SystemLanguage;
}

int32_t IosDeviceInfo::MaxTextureSize() {
  return SystemFacts::Current().MaxTextureSize;
}

Engyn::Vector2 IosDeviceInfo::ScreenSize() {
  // A first reading of 1170 x 2532 is returned from then on, even if the screen's size changes
  // later. While the engine still reports 0 x 0, nothing counts as kept and the next call reads
  // again.
  if (_screenSize == Engyn::Vector2(0.f, 0.f))
    _screenSize = Engyn::Vector2(static_cast<float>(Engyn::Screen::width()),
                                 static_cast<float>(Engyn::Screen::height()));
  return _screenSize;
}

Engyn::Rect IosDeviceInfo::SafeAreaRectSize() {
  // Kept by the same rule as the screen size, but filled separately, so the two may stem from
  // different moments.
  if (_safeAreaRectSize == Engyn::Rect(0.f, 0.f, 0.f, 0.f)) _safeAreaRectSize = Engyn::Screen::safeArea();
  return _safeAreaRectSize;
}

float IosDeviceInfo::ScreenDpi() {
  return Engyn::Screen::dpi();
}

int32_t IosDeviceInfo::CpuCores() {
  return SystemFacts::Current().ProcessorCount;
}

std::string IosDeviceInfo::CpuModel() {
  return SystemFacts::Current().ProcessorType;
}

std::string IosDeviceInfo::OpenglVendor() {
  return SystemFacts::Current().GraphicsDeviceVendor;
}

std::string IosDeviceInfo::OpenglRenderer() {
  return SystemFacts::Current().GraphicsDeviceName;
}

int32_t IosDeviceInfo::OpenglShadingVersion() {
  return SystemFacts::Current().GraphicsShaderLevel;
}

std::string IosDeviceInfo::OpenglVersion() {
  return SystemFacts::Current().GraphicsDeviceVersion;
}

int32_t IosDeviceInfo::OpenglMemorySize() {
  return SystemFacts::Current().GraphicsMemorySize;
}

// The dump calls getters that fill the caches, so this const method can change the object. An
// IosDeviceInfo must therefore not be defined const.
std::string IosDeviceInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<IosDeviceInfo&>(*this));
}

// clang-format off
uint64_t IosMemoryInfo::TotalMemory() { return Bridge::LFEngynHardwareGetTotalMemory(); }
// Each figure is a native call of its own and nothing is derived here, so free and used memory
// read one after the other need not add up to the total.
uint64_t IosMemoryInfo::FreeMemory() { return Bridge::LFEngynHardwareGetFreeMemory(); }
uint64_t IosMemoryInfo::UsedMemory() { return Bridge::LFEngynHardwareGetUsedMemory(); }
uint64_t IosMemoryInfo::ActiveMemory() { return Bridge::LFEngynHardwareGetActiveMemory(); }
uint64_t IosStorageInfo::TotalStorage() { return Bridge::LFEngynHardwareGetTotalStorage(); }
uint64_t IosStorageInfo::FreeStorage() { return Bridge::LFEngynHardwareGetFreeStorage(); }
uint64_t IosStorageInfo::UsedStorage() { return Bridge::LFEngynHardwareGetUsedStorage(); }
// clang-format on

std::string IosMemoryInfo::ToString() const {
  // This class and IosStorageInfo have no fields of their own, so the cast serves only to reach
  // the non-const getters.
  return InfoToStringExtension::ToString(const_cast<IosMemoryInfo&>(*this));
}

std::string IosStorageInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<IosStorageInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
