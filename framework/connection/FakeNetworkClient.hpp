#pragma once
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/connection/INetworkClient.hpp"

namespace Lanternfold::Network {

// A scripted client for tests: records what is sent, raises connection events when told, and
// delivers text messages on Pump(), as a transport does from its per-frame update. Receivers get
// a message before the delegates, as on the WebSocket transports.
class FakeNetworkClient final : public INetworkClient {
 public:
  // The body of every sent message, in order: its text and the bytes written through the buffer
  // operations, one after another.
  std::vector<std::string> Sent;
  std::vector<NetworkMessageData> SentData;
  int ConnectCalls = 0;
  int DisconnectCalls = 0;
  int DisposeCalls = 0;

  // Queues `reply` for the next Pump() once a message whose text starts with `sentPrefix` is sent;
  // each script answers once, in the order given.
  void ReplyTo(std::string sentPrefix, std::string reply);
  // Queues a message for the next Pump().
  void Queue(std::string text);
  // Delivers the queued messages (and those queued while delivering); returns how many.
  int Pump();
  // Delivers one text message at once.
  void Deliver(std::string_view text, const NetworkMessageData& data = {});
  void ReportConnected();
  void ReportDisconnected();
  void ReportError(const Base::Error& err);
  // The last sent text, "" when nothing was sent.
  std::string LastSent() const { return Sent.empty() ? std::string() : Sent.back(); }
  size_t DelegateCount() const { return _delegates.size(); }

  // INetworkClient
  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData& data) override;
  bool Connected() const override { return _connected; }
  void Connect() override { ++ConnectCalls; }
  void Disconnect() override { ++DisconnectCalls; }
  void AddDelegate(INetworkClientDelegate* dlg) override;
  void RemoveDelegate(INetworkClientDelegate* dlg) override;
  void RegisterReceiver(INetworkMessageReceiver* receiver) override;
  int32_t GetDelay(int32_t networkTimestamp) override { return 0; }
  bool LatencySupported() const override { return false; }
  int32_t Latency() const override { return -1; }
  void Dispose() override { ++DisposeCalls; }

 private:
  class Message;
  void Sending(std::string body, const NetworkMessageData& data);
  template <class F>
  void EachDelegate(F&& f);

  struct Script {
    std::string prefix;
    std::string reply;
  };
  std::vector<INetworkClientDelegate*> _delegates;
  std::vector<INetworkMessageReceiver*> _receivers;
  std::vector<Script> _scripts;
  std::deque<std::string> _inbox;
  bool _connected = false;
};

}  // namespace Lanternfold::Network
