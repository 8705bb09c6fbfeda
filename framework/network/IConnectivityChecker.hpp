#pragma once
#include "framework/network/ConnectivityStatus.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Connectivity {

// Something that knows whether the back end answers now (the command queue, when bound) and can
// be asked to try again at once.
class IConnectivityChecker {
 public:
  virtual ~IConnectivityChecker() = default;
  virtual Engyn::Event<ConnectivityStatus>& ConnectivityChange() = 0;
  virtual void TryRestoreConnectivity() = 0;
};

}  // namespace Lanternfold::Connectivity
