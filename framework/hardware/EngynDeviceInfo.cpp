/*
 * Answers device questions from SystemFacts for hardware, system and graphics, from Screen for
 * size, safe area and density, and from the app for the platform. The uid, screen size and safe
 * area are kept in optionals after their first read, and no setter touches those three, so they
 * last as long as the object. The other facts taken from these sources are asked for again at each
 * read.
 */
#include "framework/hardware/EngynDeviceInfo.hpp"

#include "framework/hardware/InfoToStringExtension.hpp"
#include "framework/hardware/KeptDeviceId.hpp"
#include "framework/hardware/SystemFacts.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Lanternfold::Hardware {

std::string EngynDeviceInfo::String() {
  return SystemFacts::Current().DeviceModel;
}

std::string EngynDeviceInfo::Uid() {
  // KeptDeviceId is asked once per object; later reads return the same text.
  if (!_uid) _uid = KeptDeviceId::Read();
  return *_uid;
}

std::string EngynDeviceInfo::Platform() {
  // Presence is tested, not content, so a platform set to "" is returned as "". Setting nullopt
  // brings the engine's answer back.
  if (_platform) return *_platform;
  switch (Engyn::App::Current().Platform()) {
    case Engyn::RuntimePlatform::Android:
      return "android";
    case Engyn::RuntimePlatform::IPhonePlayer:
      return "ios";
    default:
      return "engyn";
  }
}

std::string EngynDeviceInfo::PlatformVersion() {
  return SystemFacts::Current().OperatingSystem;
}

std::string EngynDeviceInfo::Model() {
  return SystemFacts::Current().DeviceModel;
}

std::string EngynDeviceInfo::Language() {
  // Passed on as SystemFacts gives it, without the mapping to a code that EngynAppInfo does.
  return SystemFacts::Current().SystemLanguage;
}

int32_t EngynDeviceInfo::MaxTextureSize() {
  return SystemFacts::Current().MaxTextureSize;
}

Engyn::Vector2 EngynDeviceInfo::ScreenSize() {
  // The first call fixes the answer: a screen of 1080 by 1920 at that moment is still reported so
  // after a resize.
  if (!_screenSize)
    _screenSize = Engyn::Vector2(static_cast<float>(Engyn::Screen::width()),
                                 static_cast<float>(Engyn::Screen::height()));
  return *_screenSize;
}

Engyn::Rect EngynDeviceInfo::SafeAreaRectSize() {
  // Kept apart from the screen size, so the two describe the same layout only if both were first
  // read under it.
  if (!_safeArea) _safeArea = Engyn::Screen::safeArea();
  return *_safeArea;
}

float EngynDeviceInfo::ScreenDpi() {
  return Engyn::Screen::dpi();
}

int32_t EngynDeviceInfo::CpuCores() {
  return SystemFacts::Current().ProcessorCount;
}

int32_t EngynDeviceInfo::CpuFreq() {
  return SystemFacts::Current().ProcessorFrequency;
}

std::string EngynDeviceInfo::CpuModel() {
  return SystemFacts::Current().ProcessorType;
}

std::string EngynDeviceInfo::OpenglVendor() {
  return SystemFacts::Current().GraphicsDeviceVendor;
}

std::string EngynDeviceInfo::OpenglRenderer() {
  return SystemFacts::Current().GraphicsDeviceName;
}

int32_t EngynDeviceInfo::OpenglShadingVersion() {
  return SystemFacts::Current().GraphicsShaderLevel;
}

std::string EngynDeviceInfo::OpenglVersion() {
  return SystemFacts::Current().GraphicsDeviceVersion;
}

int32_t EngynDeviceInfo::OpenglMemorySize() {
  return SystemFacts::Current().GraphicsMemorySize;
}

std::string EngynDeviceInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<EngynDeviceInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
