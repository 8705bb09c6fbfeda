#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/connection/ILocalNetworkServer.hpp"
#include "framework/connection/INetworkClient.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"

namespace Lanternfold::Network {

class ILocalNetworkMessage;

// A client of the in-process transport. Connection changes take effect in its next update (it is
// on the scheduler while a change is pending or it is connected); messages arrive inside the
// sender's Send(). Disposing a client that holds an id disconnects it at once: the server frees
// the id and tells its delegates, and nothing reaches the client afterwards.
class LocalNetworkClient final : public INetworkClient, public Utils::IUpdateable {
 public:
  enum class ConnState { Disconnected = 0, Connecting = 1, Connected = 2, Disconnecting = 3 };

  // `scheduler` may be none: then Update() runs only when called.
  LocalNetworkClient(std::shared_ptr<ILocalNetworkServer> server,
                     std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  ~LocalNetworkClient() override;
  LocalNetworkClient(const LocalNetworkClient&) = delete;
  LocalNetworkClient& operator=(const LocalNetworkClient&) = delete;

  uint8_t ClientId() const { return _clientId; }
  void SetClientId(uint8_t id) { _clientId = id; }
  ConnState State() const { return _state; }
  // Lives while the client can receive; a pending message checks it before delivering.
  Guarded<LocalNetworkClient> Handle() { return Guarded<LocalNetworkClient>(*this); }
  const Liveness& Life() const { return _life; }

  // Called by a server's message.
  void OnLocalMessageReceived(ILocalNetworkMessage& msg);

  // INetworkClient
  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData& data) override;
  bool Connected() const override { return _state == ConnState::Connected; }
  void Connect() override;
  void Disconnect() override;
  void AddDelegate(INetworkClientDelegate* dlg) override;
  void RemoveDelegate(INetworkClientDelegate* dlg) override;
  void RegisterReceiver(INetworkMessageReceiver* receiver) override { _receiver = receiver; }
  int32_t GetDelay(int32_t) override { return 0; }
  bool LatencySupported() const override { return false; }
  int32_t Latency() const override { return -1; }
  void Dispose() override;

  void Update() override;

 private:
  void Schedule();
  void Unschedule();

  INetworkMessageReceiver* _receiver = nullptr;
  std::vector<INetworkClientDelegate*> _delegates;
  std::shared_ptr<ILocalNetworkServer> _server;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
  ConnState _state = ConnState::Disconnected;
  uint8_t _clientId = 0;
  Liveness _life;
};

}  // namespace Lanternfold::Network
