/*
 * Declares a text WebSocket client and the message it hands out. A message collects text in its
 * own writer and on Send() gives it to the client, which passes it to the native socket. Events
 * take the other way, through the dispatcher, where delegates and receivers are registered
 * directly. The URLs, protocols and proxy are kept in the client because its socket can be
 * destroyed and made anew.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/connection/IWebSocketClient.hpp"
#include "framework/connection/WebSocketsEventDispatcher.hpp"
#include "framework/connection/WebSocketsText.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/plugins/WebSocketEntryPoints.hpp"

namespace Lanternfold::WebSockets {

class ManagedWebSocketClient;

// Made by CreateMessage(). It refers back to its client, so it must not be sent after the client
// is gone.
class ManagedWebSocketNetworkMessage final : public Network::INetworkMessage {
 public:
  ManagedWebSocketNetworkMessage(Network::NetworkMessageData data, ManagedWebSocketClient& socket)
      : _data(std::move(data)), _socket(socket) {}
  IO::IWriter& Writer() override { return _writer; }
  void Send() override;

 private:
  // Handed over on Send(), but the client ignores it: the other end gets the text alone.
  Network::NetworkMessageData _data;
  WebSocketsTextWriter _writer;
  ManagedWebSocketClient& _socket;
};

// The WebSocket client over the WebSocket module (platform/websocket): one socket for the first
// URL, whose events arrive on the module's thread and are raised on the main thread by the
// dispatcher's update. A send is never refused here; what goes wrong arrives as an error event.
class ManagedWebSocketClient final : public Engyn::Object, public Network::IWebSocketClient {
 public:
  // Creates the socket but does not connect it. An empty list is accepted; a first URL that cannot
  // be parsed throws FormatError.
  ManagedWebSocketClient(std::vector<std::string> urls, std::optional<std::vector<std::string>> protocols,
                         std::shared_ptr<Utils::IUpdateScheduler> scheduler);
  ManagedWebSocketClient(std::vector<std::string> urls, std::shared_ptr<Utils::IUpdateScheduler> scheduler)
      : ManagedWebSocketClient(std::move(urls), std::nullopt, std::move(scheduler)) {}
  ~ManagedWebSocketClient() override;
  // A copy would share the socket handle, and both would destroy it; the overflow handler also
  // holds this object's address.
  ManagedWebSocketClient(const ManagedWebSocketClient&) = delete;
  ManagedWebSocketClient& operator=(const ManagedWebSocketClient&) = delete;

  uint8_t ClientId() const { return 0; }
  // Throws InvalidOperationError "Socket already exists" while a socket exists.
  void CreateSocket(const std::vector<std::string>& urls);
  // Waits for the socket's thread, so it must not be called on that thread. Does nothing without a
  // socket.
  void DestroySocket();
  WebSocketsEventDispatcher& Dispatcher() { return *_dispatcher; }

  void SendNetworkMessage(const Network::NetworkMessageData& data, const std::optional<std::string>& text);
  void SendNetworkMessage(const Network::NetworkMessageData& data, std::span<const uint8_t> bytes);

  // IWebSocketClient
  std::unique_ptr<Network::INetworkMessage> CreateMessage(const Network::NetworkMessageData& data) override;
  bool Connected() const override;
  void Connect() override;
  void Disconnect() override;
  void AddDelegate(Network::INetworkClientDelegate* dlg) override { _dispatcher->AddDelegate(dlg); }
  void RemoveDelegate(Network::INetworkClientDelegate* dlg) override { _dispatcher->RemoveDelegate(dlg); }
  void RegisterReceiver(Network::INetworkMessageReceiver* receiver) override {
    _dispatcher->AddReceiver(receiver);
  }
  // No latency is measured here, so the delay is 0 whatever is asked and Latency() stays at -1.
  int32_t GetDelay(int32_t) override { return 0; }
  bool LatencySupported() const override { return false; }
  int32_t Latency() const override { return -1; }
  void Dispose() override;
  std::optional<std::string> ConnectedUrl() const override;
  bool Connecting() const override;
  bool InStandby() const override { return false; }
  const std::vector<std::string>& Urls() const override { return _urls; }
  void SetUrls(std::vector<std::string> urls) override;
  const std::string& Proxy() const override { return _proxy; }
  void SetProxy(std::string proxy) override;
  void Ping() override;
  // Going to the background and coming back leave the connection as it is.
  void OnWillGoBackground() override {}
  void OnWasOnBackground() override {}

 private:
  const Engyn::Plugins::WebSocketEntryPoints& Native() const { return *_native; }
  void ApplyProxy();

  const Engyn::Plugins::WebSocketEntryPoints* _native;
  // The module holds its bare address as listener context, so it must live until DestroySocket()
  // has returned.
  std::shared_ptr<WebSocketsEventDispatcher> _dispatcher;
  // Kept after construction so that a socket made by SetUrls() gets them too.
  std::optional<std::vector<std::string>> _protocols;
  // 0 while there is no socket; what calls the module checks this first.
  Engyn::Plugins::WebSocketHandle _socket = 0;
  // Stored as given, even when it cannot be parsed; empty means no proxy.
  std::string _proxy;
  // The socket uses the first entry only.
  std::vector<std::string> _urls;
  bool _disposed = false;
};

}  // namespace Lanternfold::WebSockets
