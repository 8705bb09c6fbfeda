#pragma once
#include <cstdint>
#include <functional>

#include "framework/hardware/INetworkInfo.hpp"

namespace Lanternfold::Hardware {

// The engine's internet reachability, as the platform reports it.
enum class NetworkReachability : int32_t {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

using NetworkReachabilitySource = std::function<NetworkReachability()>;

// Not reachable, carrier data (WWAN), local-area network (WiFi); any other value is Unknown.
INetworkInfoStatus StatusOf(NetworkReachability reachability);
// The desktop's: a local-area network while an interface other than loopback is up with an
// address, else not reachable.
NetworkReachability DesktopReachability();

}  // namespace Lanternfold::Hardware
