#pragma once
#include <optional>
#include <string>

#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/NetworkReachability.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The network facts of Android. The proxy is searched once through the Java bridge: the
// "http_proxy" setting (Settings$Global from API level 17, Settings$Secure below), then the
// system properties "http.proxyHost" and "http.proxyPort", then android.net.Proxy; what is found
// is checked as host[:port] and kept as "http://" + text. A search that failed (or found a
// malformed text) keeps nothing and runs again at the next read.
class AndroidNetworkInfo : public Engyn::Object, public INetworkInfo {
 public:
  static constexpr const char* GlobalSettingsClass = "android.provider.Settings$Global";
  static constexpr const char* SecureSettingsClass = "android.provider.Settings$Secure";
  static constexpr const char* SystemClass = "java.lang.System";
  static constexpr const char* ProxyClass = "android.net.Proxy";
  static constexpr const char* ProxyError = "Device proxy could not be retrieved. ";

  explicit AndroidNetworkInfo(NetworkReachabilitySource reachability = {})
      : _reachability(std::move(reachability)) {}

  INetworkInfoStatus Connectivity() override;
  std::optional<std::string> Proxy() override;
  std::optional<std::string> IpAddress() override;
  std::string ToString() const override;

 private:
  std::string SearchProxyText();

  NetworkReachabilitySource _reachability;
  std::optional<std::string> _proxy;
  bool _proxyLoaded = false;
};

}  // namespace Lanternfold::Hardware
