#include "framework/hardware/AndroidNetworkInfo.hpp"

#include "framework/hardware/InfoToStringExtension.hpp"

#include "framework/base/Log.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/hardware/EngynNetworkInfo.hpp"
#include "framework/hardware/ProxyAddress.hpp"
#include "platform/engyn/app/JavaBridge.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Hardware {

using Base::AndroidContext;
using Engyn::JavaArgs;
using Engyn::JavaBridge;

INetworkInfoStatus AndroidNetworkInfo::Connectivity() {
  return StatusOf(_reachability ? _reachability() : DesktopReachability());
}

std::optional<std::string> AndroidNetworkInfo::IpAddress() {
  return EngynNetworkInfo::LookUpIpAddress();
}

std::string AndroidNetworkInfo::SearchProxyText() {
  auto bridge = JavaBridge::Current();
  const Engyn::JavaObject resolver = AndroidContext::ContentResolver();
  const int32_t sdk = AndroidContext::SDKVersion();
  std::string text;
  try {
    JavaBridge::ClassScope settings(sdk >= 17 ? GlobalSettingsClass : SecureSettingsClass);
    text = JavaBridge::StringOf(
        bridge->CallStatic(settings.Get(), "getString", JavaArgs{resolver, "http_proxy"}));
  } catch (const Engyn::JavaException& e) {
    Base::Log::e(std::string("[AndroidJavaException] ") + e.what());
    text.clear();
  }
  if (text.empty()) {
    JavaBridge::ClassScope system(SystemClass);
    const std::string host =
        JavaBridge::StringOf(bridge->CallStatic(system.Get(), "getProperty", JavaArgs{"http.proxyHost"}));
    if (!host.empty()) {
      text = host;
      const std::string port =
          JavaBridge::StringOf(bridge->CallStatic(system.Get(), "getProperty", JavaArgs{"http.proxyPort"}));
      if (!port.empty()) text = host + ":" + port;
    }
  }
  if (text.empty()) {
    JavaBridge::ClassScope proxy(ProxyClass);
    const Engyn::JavaObject activity = AndroidContext::CurrentActivity();
    const std::string host =
        JavaBridge::StringOf(bridge->CallStatic(proxy.Get(), "getHost", JavaArgs{activity}));
    if (!host.empty()) {
      const Engyn::JavaValue port = bridge->CallStatic(proxy.Get(), "getPort", JavaArgs{activity});
      const int32_t* number = std::get_if<int32_t>(&port);
      if (!number) throw Engyn::JavaBridgeError("getPort gave no integer");
      text = host + ":" + std::to_string(*number);
    }
  }
  return text;
}

std::optional<std::string> AndroidNetworkInfo::Proxy() {
  if (_proxyLoaded) return _proxy;
  try {
    const std::string text = SearchProxyText();
    if (!text.empty()) {
      // Platform text: checked before it becomes an address; the message leaves the text out.
      if (!ProxyAddress::ParsePlatform(text))
        throw Engyn::FormatError("The proxy setting is not a valid host and port.");
      _proxy = "http://" + text;
    }
    _proxyLoaded = true;
  } catch (const std::exception& e) {
    Base::Log::e(std::string(ProxyError) + e.what());
  }
  return _proxy;
}

std::string AndroidNetworkInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<AndroidNetworkInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
