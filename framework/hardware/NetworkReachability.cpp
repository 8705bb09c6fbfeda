#include "framework/hardware/NetworkReachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Lanternfold::Hardware {

INetworkInfoStatus StatusOf(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable:
      return INetworkInfoStatus::NotReachable;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
      return INetworkInfoStatus::ReachableViaWWAN;
    case NetworkReachability::ReachableViaLocalAreaNetwork:
      return INetworkInfoStatus::ReachableViaWiFi;
  }
  return INetworkInfoStatus::Unknown;
}

NetworkReachability DesktopReachability() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool up = false;
  for (const ifaddrs* a = list; a && !up; a = a->ifa_next) {
    if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP)) continue;
    up = a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6;
  }
  ::freeifaddrs(list);
  return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace Lanternfold::Hardware
