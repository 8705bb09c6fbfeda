/*
 * Interface for creating servers behind shared pointers, with delegates that can be told of a new
 * server through INetworkServerFactoryDelegate::OnServerCreated.
 */
#pragma once
#include <memory>

#include "framework/connection/INetworkServer.hpp"
#include "framework/connection/INetworkServerFactoryDelegate.hpp"

namespace Lanternfold::Network {

class INetworkServerFactory {
 public:
  virtual ~INetworkServerFactory() = default;
  virtual std::shared_ptr<INetworkServer> Create() = 0;
  // Not owned, as for INetworkClientFactory.
  virtual void AddDelegate(INetworkServerFactoryDelegate* dlg) = 0;
};

}  // namespace Lanternfold::Network
