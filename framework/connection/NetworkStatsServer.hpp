#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/INetworkServer.hpp"
#include "framework/connection/NetworkStatsBase.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"

namespace Lanternfold::Network {

// A server that counts the bytes of the server it wraps. When that server cannot measure
// latency, it sends every connected client a latency message (type 99, the server's timestamp)
// every SendStatusMessageInterval seconds while running; those messages are not counted.
class NetworkStatsServer final : public NetworkStatsBase,
                                 public INetworkServer,
                                 public INetworkServerDelegate,
                                 public Utils::IUpdateable {
 public:
  static constexpr int DefaultSendStatusMessageInterval = 10;

  // `scheduler` may be none: then no latency message is sent.
  NetworkStatsServer(std::shared_ptr<INetworkServer> server,
                     std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  ~NetworkStatsServer() override;
  NetworkStatsServer(const NetworkStatsServer&) = delete;
  NetworkStatsServer& operator=(const NetworkStatsServer&) = delete;

  int SendStatusMessageInterval() const { return _sendStatusMessageInterval; }
  void SetSendStatusMessageInterval(int seconds) { _sendStatusMessageInterval = seconds; }
  const std::vector<uint8_t>& ConnectedClients() const { return _clients; }

  void ReceiveMessage(const NetworkMessageData& data, IO::IReader& reader) override;

  // INetworkServer
  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData& data) override {
    return NetworkStatsBase::CreateMessage(data);
  }
  bool Running() const override { return _server->Running(); }
  std::string Id() const override { return _server->Id(); }
  void Start() override;
  void Stop() override;
  void Fail(const Base::Error& err) override { _server->Fail(err); }
  void AddDelegate(INetworkServerDelegate* dlg) override;
  void RemoveDelegate(INetworkServerDelegate* dlg) override;
  void RegisterReceiver(INetworkMessageReceiver* receiver) override {
    NetworkStatsBase::RegisterReceiver(receiver);
  }
  int32_t GetTimestamp() override { return _server->GetTimestamp(); }
  bool LatencySupported() const override { return _server->LatencySupported(); }
  void Dispose() override;

  // INetworkServerDelegate: the wrapped server's events.
  void OnServerStarted() override;
  void OnServerStopped() override;
  void OnClientConnected(uint8_t clientId) override;
  void OnClientDisconnected(uint8_t clientId) override;
  // Ignored: the wrapper's delegates hear of messages when they are received.
  void OnMessageReceived(const NetworkMessageData&) override {}
  using NetworkStatsBase::OnMessageReceived;
  void OnNetworkError(const Base::Error& err) override;

  // Sends one latency message.
  void Update() override;

  INetworkServer& Wrapped() const { return *_server; }

 private:
  void Unschedule();

  std::shared_ptr<INetworkServer> _server;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
  std::vector<INetworkServerDelegate*> _delegates;
  std::vector<uint8_t> _clients;
  int _sendStatusMessageInterval = DefaultSendStatusMessageInterval;
  bool _disposed = false;
};

}  // namespace Lanternfold::Network
