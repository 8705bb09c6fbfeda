/*
 * Callback that hands a listener a newly created client, shared with whoever else holds it.
 */
#pragma once
#include <memory>

namespace Lanternfold::Network {

class INetworkClient;

class INetworkClientFactoryDelegate {
 public:
  virtual ~INetworkClientFactoryDelegate() = default;
  virtual void OnClientCreated(const std::shared_ptr<INetworkClient>& client) = 0;
};

}  // namespace Lanternfold::Network
