#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "framework/connection/INetworkClient.hpp"
#include "framework/connection/NetworkStatsBase.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"

namespace Lanternfold::Network {

// A client that counts the bytes of the client it wraps and gathers latency samples: the wrapped
// client's Latency every PingInterval seconds when it measures one, and the delay of every latency
// message (type 99) that arrives. Only the last MaxLatencySamples samples are kept.
class NetworkStatsClient final : public NetworkStatsBase,
                                 public INetworkClient,
                                 public INetworkClientDelegate,
                                 public Utils::IUpdateable {
 public:
  static constexpr int DefaultPingInterval = 10;
  static constexpr size_t MaxLatencySamples = 1000;

  // `scheduler` may be none: then no latency is polled.
  NetworkStatsClient(std::shared_ptr<INetworkClient> client,
                     std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  ~NetworkStatsClient() override;
  NetworkStatsClient(const NetworkStatsClient&) = delete;
  NetworkStatsClient& operator=(const NetworkStatsClient&) = delete;

  // Seconds between polls of the wrapped client's latency; takes effect at the next Connect.
  int PingInterval() const { return _pingInterval; }
  void SetPingInterval(int seconds) { _pingInterval = seconds; }

  // -1 when there is no sample.
  int32_t LowestLatency() const;
  int32_t HighestLatency() const;
  // The integer average, truncated.
  int32_t AverageLatency() const;
  // In ascending order.
  const std::vector<int32_t>& LatencySamples() const { return _sorted; }
  void AddLatencySample(int32_t sample);

  void ReceiveMessage(const NetworkMessageData& data, IO::IReader& reader) override;
  void OnMessageReceived(const NetworkMessageData& data, IO::IReader& reader) override;
  void RestartStats() override;

  // INetworkClient
  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData& data) override {
    return NetworkStatsBase::CreateMessage(data);
  }
  bool Connected() const override { return _client->Connected(); }
  void Connect() override;
  void Disconnect() override;
  void AddDelegate(INetworkClientDelegate* dlg) override;
  void RemoveDelegate(INetworkClientDelegate* dlg) override;
  void RegisterReceiver(INetworkMessageReceiver* receiver) override {
    NetworkStatsBase::RegisterReceiver(receiver);
  }
  int32_t GetDelay(int32_t networkTimestamp) override { return _client->GetDelay(networkTimestamp); }
  bool LatencySupported() const override { return _client->LatencySupported(); }
  int32_t Latency() const override { return _client->Latency(); }
  void Dispose() override;

  // INetworkClientDelegate: the wrapped client's events.
  void OnClientConnected() override;
  void OnClientDisconnected() override;
  // Ignored: the wrapper's delegates hear of messages when they are received.
  void OnMessageReceived(const NetworkMessageData&) override {}
  void OnNetworkError(const Base::Error& err) override;

  // The latency poll.
  void Update() override;

  INetworkClient& Wrapped() const { return *_client; }

 private:
  void Schedule();
  void Unschedule();

  std::shared_ptr<INetworkClient> _client;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
  std::vector<INetworkClientDelegate*> _delegates;
  std::vector<int32_t> _sorted;
  // The same samples in the order they came, to drop the oldest.
  std::deque<int32_t> _arrival;
  int _pingInterval = DefaultPingInterval;
  bool _disposed = false;
};

}  // namespace Lanternfold::Network
