#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "framework/hardware/INetworkInfo.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// The network facts of iOS, asked of the native plug-in library (IosHardwareBridge) at every
// read. A failing entry point fails the read ("Only iOS Supported"), except the proxy's, which
// answers none.
class IosNetworkInfo : public Engyn::Object, public INetworkInfo {
 public:
  // The native reachability text: "wifi", "wwan" (or "cellular"), "none" (or "notreachable"),
  // in any letter case, or the status number; anything else is Unknown.
  static INetworkInfoStatus StatusOf(std::string_view text);

  INetworkInfoStatus Connectivity() override;
  // "http://" and the native "host[:port]"; none when there is none or it is no host.
  std::optional<std::string> Proxy() override;
  std::optional<std::string> IpAddress() override;
  std::string ToString() const override;
};

}  // namespace Lanternfold::Hardware
