#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Lanternfold::Hardware {

enum class INetworkInfoStatus : int32_t {
  NotReachable = 0,
  ReachableViaWiFi = 1,
  ReachableViaWWAN = 2,
  Unknown = 3
};

// How the device reaches the internet.
class INetworkInfo {
 public:
  virtual ~INetworkInfo() = default;
  virtual INetworkInfoStatus Connectivity() = 0;
  // The HTTP proxy the device is set to use, as a web address ("http://host:port"); none without.
  virtual std::optional<std::string> Proxy() = 0;
  // The device's own IP address in text form; none without a usable one.
  virtual std::optional<std::string> IpAddress() = 0;
};

}  // namespace Lanternfold::Hardware
