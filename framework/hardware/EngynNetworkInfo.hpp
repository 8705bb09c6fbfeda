#pragma once
#include <functional>
#include <optional>
#include <string>

#include "framework/hardware/DeviceLocale.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/NetworkReachability.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The network facts of the desktop. The proxy is the environment's for the test address's scheme
// (https_proxy then HTTPS_PROXY; http_proxy only, since HTTP_PROXY may be set by a web request
// in CGI-like hosts), none when unset, malformed, or when no_proxy (or NO_PROXY) covers the test
// address's host; a loopback host never goes through a proxy. Nothing is kept.
class EngynNetworkInfo : public Engyn::Object, public INetworkInfo {
 public:
  // The back end is reached over https, so the proxy asked for is that one.
  static constexpr const char* DefaultTestUri = "https://www.lanternfold.es/";

  explicit EngynNetworkInfo(std::string testUri = DefaultTestUri, DeviceLocale::GetEnv getEnv = {},
                            NetworkReachabilitySource reachability = {});

  INetworkInfoStatus Connectivity() override;
  std::optional<std::string> Proxy() override;
  std::optional<std::string> IpAddress() override { return LookUpIpAddress(); }
  std::string ToString() const override;

  // The first address the system's resolver gives for the machine's own host name; none when
  // it gives none or fails.
  static std::optional<std::string> LookUpIpAddress();

 private:
  const char* Env(const char* name) const;

  std::string _testUri;
  DeviceLocale::GetEnv _getEnv;
  NetworkReachabilitySource _reachability;
};

}  // namespace Lanternfold::Hardware
