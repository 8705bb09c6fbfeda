#pragma once
#include <memory>

#include "framework/connection/INetworkClient.hpp"
#include "framework/connection/INetworkClientFactoryDelegate.hpp"

namespace Lanternfold::Network {

class INetworkClientFactory {
 public:
  virtual ~INetworkClientFactory() = default;
  virtual std::shared_ptr<INetworkClient> Create() = 0;
  // Not owned: the delegate outlives the factory or is never removed.
  virtual void AddDelegate(INetworkClientFactoryDelegate* dlg) = 0;
};

}  // namespace Lanternfold::Network
