/*
 * Callback that hands a listener a newly created server, shared with whoever else holds it.
 */
#pragma once
#include <memory>

namespace Lanternfold::Network {

class INetworkServer;

class INetworkServerFactoryDelegate {
 public:
  virtual ~INetworkServerFactoryDelegate() = default;
  virtual void OnServerCreated(const std::shared_ptr<INetworkServer>& server) = 0;
};

}  // namespace Lanternfold::Network
