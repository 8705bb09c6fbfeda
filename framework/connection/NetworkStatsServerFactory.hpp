#pragma once
#include <memory>

#include "framework/connection/BaseNetworkServerFactory.hpp"
#include "framework/connection/NetworkStatsServer.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// Wraps every server of the decorated factory in a NetworkStatsServer.
class NetworkStatsServerFactory final : public Engyn::Object,
                                        public BaseNetworkServerFactory<NetworkStatsServer> {
 public:
  NetworkStatsServerFactory(std::shared_ptr<INetworkServerFactory> factory) : _factory(std::move(factory)) {}

  // Filled by the installer from the container, as a required dependency.
  void SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler) { _scheduler = std::move(scheduler); }

  const std::shared_ptr<INetworkServerFactory>& Decorated() const { return _factory; }

 protected:
  std::shared_ptr<NetworkStatsServer> DoCreate() override {
    return std::make_shared<NetworkStatsServer>(_factory->Create(), _scheduler);
  }

 private:
  std::shared_ptr<INetworkServerFactory> _factory;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
};

}  // namespace Lanternfold::Network
