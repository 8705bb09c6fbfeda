#include "framework/hardware/AndroidAppInfo.hpp"

#include "framework/hardware/InfoToStringExtension.hpp"

#include "framework/engine-extensions/AndroidContext.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/JavaBridge.hpp"

namespace Lanternfold::Hardware {

using Base::AndroidContext;
using Engyn::JavaArgs;
using Engyn::JavaBridge;
using Engyn::JavaValue;

namespace {
std::optional<std::string> g_packageName;

// None for a null string.
std::optional<std::string> TextOf(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  return JavaBridge::StringOf(value);
}

// Runs `read` on the app's package info, released afterwards with the package manager.
template <class Read>
auto WithPackageInfo(const std::string& packageName, Read read) {
  auto bridge = JavaBridge::Current();
  JavaBridge::ObjectScope manager(bridge, AndroidContext::PackageManager());
  JavaBridge::ObjectScope info(
      bridge, JavaBridge::ObjectOf(
                  bridge->CallMethod(manager.Get(), "getPackageInfo", JavaArgs{packageName, int32_t{0}})));
  if (!info.Get()) throw Engyn::JavaBridgeError("getPackageInfo gave no package info");
  return read(*bridge, info.Get());
}
}  // namespace

AndroidAppInfo::AndroidAppInfo() {
  if (Engyn::App::Current().Platform() != Engyn::RuntimePlatform::Android)
    throw Engyn::NotSupportedError("Only android platform supported.");
}

void AndroidAppInfo::ResetForTests() {
  g_packageName.reset();
}

std::string AndroidAppInfo::PackageName() {
  if (!g_packageName) {
    auto bridge = JavaBridge::Current();
    std::optional<std::string> name =
        TextOf(bridge->CallMethod(AndroidContext::CurrentActivity(), "getPackageName", {}));
    if (!name) return "";
    g_packageName = std::move(name);
  }
  return *g_packageName;
}

std::string AndroidAppInfo::Version() {
  if (!_version)
    _version = WithPackageInfo(PackageName(), [](Engyn::IJavaBridge& bridge, const Engyn::JavaObject& info) {
      return std::to_string(bridge.GetInt(info, "versionCode"));
    });
  return *_version;
}

std::string AndroidAppInfo::ShortVersion() {
  if (!_shortVersion) {
    std::optional<std::string> name =
        WithPackageInfo(PackageName(), [](Engyn::IJavaBridge& bridge, const Engyn::JavaObject& info) {
          return TextOf(bridge.GetString(info, "versionName"));
        });
    if (!name) return "";
    _shortVersion = std::move(name);
  }
  return *_shortVersion;
}

std::optional<std::string> AndroidAppInfo::LocaleText(const char* method) {
  auto bridge = JavaBridge::Current();
  JavaBridge::ClassScope localeClass(LocaleClass);
  JavaBridge::ObjectScope locale(
      bridge, JavaBridge::ObjectOf(bridge->CallStatic(localeClass.Get(), "getDefault", {})));
  if (!locale.Get()) return std::nullopt;
  return TextOf(bridge->CallMethod(locale.Get(), method, {}));
}

std::string AndroidAppInfo::Language() {
  if (!_language) {
    std::optional<std::string> text = LocaleText("getLanguage");
    if (!text) return "";
    _language = std::move(text);
  }
  return *_language;
}

std::string AndroidAppInfo::Country() {
  if (!_country) {
    std::optional<std::string> text = LocaleText("getCountry");
    if (!text) return "";
    _country = std::move(text);
  }
  return *_country;
}

std::string AndroidAppInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<AndroidAppInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
