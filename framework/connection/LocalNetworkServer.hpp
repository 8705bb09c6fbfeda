#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/connection/ILocalNetworkServer.hpp"

namespace Lanternfold::Network {

// The server of the in-process transport: gives its clients ids 1 to 254, hears their messages
// with the sender's id alone, and sends to a list of ids or to everyone. Its clients learn of a
// start or a stop in their next update.
class LocalNetworkServer final : public ILocalNetworkServer {
 public:
  LocalNetworkServer();
  ~LocalNetworkServer() override = default;
  LocalNetworkServer(const LocalNetworkServer&) = delete;
  LocalNetworkServer& operator=(const LocalNetworkServer&) = delete;

  // The clients that hold an id.
  size_t ClientCount() const { return _clients.size(); }

  // INetworkServer
  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData& data) override;
  bool Running() const override { return _running; }
  std::string Id() const override { return _id; }
  void Start() override;
  void Stop() override;
  void Fail(const Base::Error& err) override;
  void AddDelegate(INetworkServerDelegate* dlg) override;
  void RemoveDelegate(INetworkServerDelegate* dlg) override;
  void RegisterReceiver(INetworkMessageReceiver* receiver) override { _receiver = receiver; }
  int32_t GetTimestamp() override;
  bool LatencySupported() const override { return false; }
  void Dispose() override;

  // ILocalNetworkServer
  uint8_t OnClientConnecting(LocalNetworkClient& client) override;
  void OnClientConnected(LocalNetworkClient& client) override;
  void OnClientDisconnected(LocalNetworkClient& client) override;
  void OnLocalMessageReceived(LocalNetworkClient& origin, ILocalNetworkMessage& msg) override;

 private:
  std::vector<INetworkServerDelegate*> _delegates;
  // Not owned: a client leaves the table before it goes.
  std::map<uint8_t, LocalNetworkClient*> _clients;
  INetworkMessageReceiver* _receiver = nullptr;
  bool _running = false;
  std::string _id;
};

}  // namespace Lanternfold::Network
