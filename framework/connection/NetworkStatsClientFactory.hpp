#pragma once
#include <memory>

#include "framework/connection/BaseNetworkClientFactory.hpp"
#include "framework/connection/NetworkStatsClient.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Network {

// Wraps every client of the decorated factory in a NetworkStatsClient with its ping interval.
class NetworkStatsClientFactory final : public Engyn::Object,
                                        public BaseNetworkClientFactory<NetworkStatsClient> {
 public:
  NetworkStatsClientFactory(std::shared_ptr<INetworkClientFactory> factory, int pingInterval)
      : _factory(std::move(factory)), _pingInterval(pingInterval) {}

  // Filled by the installer from the container, as a required dependency.
  void SetScheduler(std::shared_ptr<Utils::IUpdateScheduler> scheduler) { _scheduler = std::move(scheduler); }

  int PingInterval() const { return _pingInterval; }
  const std::shared_ptr<INetworkClientFactory>& Decorated() const { return _factory; }

 protected:
  std::shared_ptr<NetworkStatsClient> DoCreate() override {
    auto client = std::make_shared<NetworkStatsClient>(_factory->Create(), _scheduler);
    client->SetPingInterval(_pingInterval);
    return client;
  }

 private:
  std::shared_ptr<INetworkClientFactory> _factory;
  int _pingInterval;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
};

}  // namespace Lanternfold::Network
