#include "framework/hardware/AndroidDeviceInfo.hpp"

#include "framework/base/Log.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/hardware/AndroidJava.hpp"
#include "framework/hardware/InfoToStringExtension.hpp"
#include "framework/hardware/SystemFacts.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace Lanternfold::Hardware {

using Base::AndroidContext;
using Engyn::JavaBridge;
using Engyn::JavaObject;

namespace {
constexpr int32_t kSupportedAbisLevel = 21;
}  // namespace

std::string AndroidDeviceInfo::String() {
  if (!_string) {
    const std::string maker = AndroidJava::StaticText(BuildClass, "MANUFACTURER").value_or("");
    const std::string model = AndroidJava::StaticText(BuildClass, "MODEL").value_or("");
    _string = model.starts_with(maker) ? model : maker + " " + model;
  }
  return *_string;
}

std::string AndroidDeviceInfo::Uid() {
  if (!_uid) {
    auto bridge = JavaBridge::Current();
    JavaBridge::ClassScope secure(SecureSettingsClass);
    const Engyn::JavaValue id = bridge->CallStatic(
        secure.Get(), "getString", {AndroidContext::ContentResolver(), std::string("android_id")});
    // No id yet: asked again at the next read.
    if (std::holds_alternative<std::monostate>(id)) return "";
    _uid = JavaBridge::StringOf(id);
  }
  return *_uid;
}

std::string AndroidDeviceInfo::PlatformVersion() {
  if (!_platformVersion)
    _platformVersion = AndroidJava::StaticText(BuildVersionClass, "RELEASE").value_or("");
  return *_platformVersion;
}

std::string AndroidDeviceInfo::Architecture() {
  if (!_architecture) {
    try {
      _architecture = AndroidContext::SDKVersion() >= kSupportedAbisLevel
                          ? AndroidJava::FirstOfStaticTextArray(BuildClass, "SUPPORTED_ABIS").value_or("")
                          : AndroidJava::StaticText(BuildClass, "CPU_ABI").value_or("");
    } catch (const std::exception&) {
      _architecture = "";
      Base::Log::e(ArchitectureError);
    }
  }
  return *_architecture;
}

std::string AndroidDeviceInfo::Model() {
  return SystemFacts::Current().DeviceModel;
}

std::string AndroidDeviceInfo::Language() {
  return SystemFacts::Current().SystemLanguage;
}

bool AndroidDeviceInfo::IsGooglePlayServicesAvailable() {
  if (_isGooglePlayServicesAvailable) return *_isGooglePlayServicesAvailable;
  auto ask = [](const char* className) {
    auto bridge = JavaBridge::Current();
    JavaBridge::ClassScope javaClass(className);
    return AndroidJava::IntOf(bridge->CallStatic(javaClass.Get(), "isGooglePlayServicesAvailable",
                                                 {AndroidContext::CurrentActivity()})) == 0;
  };
  try {
    try {
      _isGooglePlayServicesAvailable = ask(ApiAvailabilityClass);
    } catch (const Engyn::JavaException&) {
      // Older Play services have only the utility class.
      _isGooglePlayServicesAvailable = ask(PlayServicesUtilClass);
    }
  } catch (const std::exception&) {
    _isGooglePlayServicesAvailable = false;
    Base::Log::e(PlayServicesError);
  }
  return _isGooglePlayServicesAvailable.value_or(false);
}

template <class Read>
auto AndroidDeviceInfo::WithAdvertisingIdInfo(Read read) {
  auto bridge = JavaBridge::Current();
  JavaBridge::ClassScope client(AdvertisingIdClientClass);
  JavaBridge::ObjectScope info(bridge,
                               JavaBridge::ObjectOf(bridge->CallStatic(client.Get(), "getAdvertisingIdInfo",
                                                                       {AndroidContext::CurrentActivity()})));
  if (!info.Get()) throw Engyn::JavaBridgeError("getAdvertisingIdInfo gave no info");
  return read(*bridge, info.Get());
}

std::string AndroidDeviceInfo::AdvertisingId() {
  if (_advertisingId) return *_advertisingId;
  if (!IsGooglePlayServicesAvailable()) {
    _advertisingId = "";
    return *_advertisingId;
  }
  try {
    std::optional<std::string> id =
        WithAdvertisingIdInfo([](Engyn::IJavaBridge& bridge, const JavaObject& info) {
          const Engyn::JavaValue text = bridge.CallMethod(info, "getId", {});
          return std::holds_alternative<std::monostate>(text)
                     ? std::nullopt
                     : std::optional<std::string>(JavaBridge::StringOf(text));
        });
    if (!id) return "";
    _advertisingId = std::move(id);
  } catch (const Engyn::JavaException&) {
    _advertisingId = "";
  }
  return *_advertisingId;
}

bool AndroidDeviceInfo::AdvertisingIdEnabled() {
  if (_advertisingIdEnabledLoaded) return _advertisingIdEnabled;
  bool enabled = false;
  if (IsGooglePlayServicesAvailable()) {
    try {
      enabled = !WithAdvertisingIdInfo([](Engyn::IJavaBridge& bridge, const JavaObject& info) {
        return AndroidJava::BoolOf(bridge.CallMethod(info, "isLimitAdTrackingEnabled", {}));
      });
    } catch (const Engyn::JavaException&) {
      enabled = false;
    }
  }
  _advertisingIdEnabled = enabled;
  _advertisingIdEnabledLoaded = true;
  return _advertisingIdEnabled;
}

int32_t AndroidDeviceInfo::MaxTextureSize() {
  return SystemFacts::Current().MaxTextureSize;
}

Engyn::Vector2 AndroidDeviceInfo::ScreenSize() {
  if (_screenSize == Engyn::Vector2(0.f, 0.f))
    _screenSize = Engyn::Vector2(static_cast<float>(Engyn::Screen::width()),
                                 static_cast<float>(Engyn::Screen::height()));
  return _screenSize;
}

Engyn::Rect AndroidDeviceInfo::SafeAreaRectSize() {
  if (_safeAreaRectSize == Engyn::Rect(0.f, 0.f, 0.f, 0.f)) _safeAreaRectSize = Engyn::Screen::safeArea();
  return _safeAreaRectSize;
}

float AndroidDeviceInfo::ScreenDpi() {
  return Engyn::Screen::dpi();
}

int32_t AndroidDeviceInfo::CpuCores() {
  return SystemFacts::Current().ProcessorCount;
}

int32_t AndroidDeviceInfo::CpuFreq() {
  return SystemFacts::Current().ProcessorFrequency;
}

std::string AndroidDeviceInfo::CpuModel() {
  return SystemFacts::Current().ProcessorType;
}

std::string AndroidDeviceInfo::OpenglVendor() {
  return SystemFacts::Current().GraphicsDeviceVendor;
}

std::string AndroidDeviceInfo::OpenglRenderer() {
  return SystemFacts::Current().GraphicsDeviceName;
}

int32_t AndroidDeviceInfo::OpenglShadingVersion() {
  return SystemFacts::Current().GraphicsShaderLevel;
}

std::string AndroidDeviceInfo::OpenglVersion() {
  return SystemFacts::Current().GraphicsDeviceVersion;
}

int32_t AndroidDeviceInfo::OpenglMemorySize() {
  return SystemFacts::Current().GraphicsMemorySize;
}

std::string AndroidDeviceInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<AndroidDeviceInfo&>(*this));
}

JavaObject AndroidDeviceInfo::GetSystemService(const char* name) {
  const std::optional<std::string> service = AndroidJava::StaticText(ContextClass, name);
  if (!service) throw Engyn::JavaBridgeError(std::string("No system service name ") + name);
  auto bridge = JavaBridge::Current();
  return JavaBridge::ObjectOf(
      bridge->CallMethod(AndroidContext::CurrentActivity(), "getSystemService", {*service}));
}

}  // namespace Lanternfold::Hardware
