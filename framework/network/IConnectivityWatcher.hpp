#pragma once
#include "framework/network/ConnectivityStatus.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Connectivity {

// Whether the game can reach the network, and a way to ask for it back.
class IConnectivityWatcher {
 public:
  virtual ~IConnectivityWatcher() = default;
  virtual ConnectivityStatus Connectivity() const = 0;
  // Raised with the new status when it changes to a different value.
  virtual Engyn::Event<ConnectivityStatus>& ConnectivityChange() = 0;
  // While disconnected, asks the connectivity checker (when there is one) to restore it.
  virtual void Reconnect() = 0;
};

}  // namespace Lanternfold::Connectivity
