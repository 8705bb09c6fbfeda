/*
 * Wraps a native WebSocket library in two layers. WebSocket owns one native handle and turns
 * polling into three callbacks; WebSocketClient owns one WebSocket at a time, replaces it when the
 * URLs change, and passes its callbacks on to registered delegates and receivers. Outgoing
 * messages refer back to the client that created them and send through whichever socket it holds
 * at that moment.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/connection/IWebSocketClient.hpp"
#include "framework/connection/WebSocketsText.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/plugins/WebSocketEntryPoints.hpp"

namespace Lanternfold::WebSockets {

// The numbers are those of the native side, since State() casts its result directly; changing them
// would misread the native state.
enum class WebSocketState : int32_t { Closed = 0, Closing = 1, Connecting = 2, Open = 3 };
// Codes carried in Base::Error next to those read from the native side; an oversized text is
// reported here as StreamError.
enum class WebSocketError : int32_t {
  None = 0,
  WriteError = 1,
  StreamError = 2,
  ConnectionError = 3,
  MaxPings = 4
};

// One native socket, polled once per update: at most one text, then a state change, then an error.
class WebSocket final : public Engyn::IDisposable {
 public:
  static constexpr const char* PluginModuleName = "lf_engyn_plugins";
  // Longer texts from the native side are not copied: the socket is dropped instead.
  static constexpr int32_t MaxLength = 1 << 20;

  // Throws FormatError if a URL does not parse. Does not connect.
  WebSocket(const Engyn::Plugins::WebSocketEntryPoints& native, std::vector<std::string> urls,
            const std::optional<std::vector<std::string>>& protocols);
  ~WebSocket() override;
  WebSocket(const WebSocket&) = delete;
  WebSocket& operator=(const WebSocket&) = delete;

  // Each callback may be empty and is then skipped. They run inside Update, and the state callback
  // also inside the two background calls.
  std::function<void(bool)> ConnectionStateChanged;
  std::function<void(const std::string&)> MessageReceived;
  std::function<void(const Base::Error&)> ConnectionError;

  void Update();
  void Connect();
  void Disconnect();
  void Ping();
  void Send(const std::optional<std::string>& text);
  void OnWillGoBackground();
  void OnWasOnBackground();
  bool IsConnected() const;
  bool IsConnecting() const;
  bool InStandby() const;
  WebSocketState State() const;
  int32_t ErrorCode() const;
  std::optional<std::string> ConnectedUrl() const;
  std::string ErrorMessage() const;
  // None while the native error code is 0.
  std::optional<Base::Error> Error() const;
  void SetProxy(const std::optional<std::string>& proxy);
  void SetVerbose(bool verbose);
  bool IsValidInstance() const { return _nativeSocket != 0; }
  void Dispose() override;

 private:
  // Throws NullReferenceError once disposed.
  Engyn::Plugins::WebSocketHandle NativeSocket() const;
  void CheckState();
  void CheckError();
  // A length beyond MaxLength: the socket is dropped once, with one error.
  bool Oversized(int32_t length);

  // Held by reference, so the entry points must outlive the socket.
  const Engyn::Plugins::WebSocketEntryPoints& _native;
  // The state at the last check. Starting as Closed, a new socket does not report a disconnect
  // before it was ever used.
  WebSocketState _lastState = WebSocketState::Closed;
  std::vector<std::string> _urls;
  // Zero once disposed; IsValidInstance and NativeSocket rely on that.
  Engyn::Plugins::WebSocketHandle _nativeSocket = 0;
  // Set after an oversized text and cleared by Connect, so that each connection reports such a
  // text at most once.
  bool _dropped = false;
};

class WebSocketClient;

// One outgoing message: fill Writer(), then call Send. It holds a plain reference to the client
// and must not outlive it.
class WebSocketNetworkMessage final : public Network::INetworkMessage {
 public:
  WebSocketNetworkMessage(Network::NetworkMessageData data, WebSocketClient& socket)
      : _data(std::move(data)), _socket(socket) {}
  IO::IWriter& Writer() override { return _writer; }
  void Send() override;

 private:
  Network::NetworkMessageData _data;
  WebSocketsTextWriter _writer;
  WebSocketClient& _socket;
};

// The WebSocket client over the native library: on the scheduler from Connect to Disconnect.
class WebSocketClient final : public Engyn::Object,
                              public Network::IWebSocketClient,
                              public Utils::IUpdateable {
 public:
  // `native` none: the WebSocket module's entry points.
  WebSocketClient(std::vector<std::string> urls, std::optional<std::vector<std::string>> protocols,
                  std::shared_ptr<Utils::IUpdateScheduler> scheduler,
                  const Engyn::Plugins::WebSocketEntryPoints* native = nullptr);
  WebSocketClient(std::vector<std::string> urls, std::shared_ptr<Utils::IUpdateScheduler> scheduler)
      : WebSocketClient(std::move(urls), std::nullopt, std::move(scheduler)) {}
  ~WebSocketClient() override;
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  uint8_t ClientId() const { return 0; }
  // Throws InvalidOperationError "Socket already existing" while a socket exists.
  void CreateSocket(const std::vector<std::string>& urls);
  // Does nothing if there is no socket, and is needed before CreateSocket can be called again.
  void DestroySocket();
  void SendNetworkMessage(const Network::NetworkMessageData& data, const std::optional<std::string>& text);

  std::unique_ptr<Network::INetworkMessage> CreateMessage(const Network::NetworkMessageData& data) override;
  bool Connected() const override;
  void Connect() override;
  void Disconnect() override;
  void AddDelegate(Network::INetworkClientDelegate* dlg) override;
  void RemoveDelegate(Network::INetworkClientDelegate* dlg) override;
  void RegisterReceiver(Network::INetworkMessageReceiver* receiver) override;
  int32_t GetDelay(int32_t) override { return 0; }
  bool LatencySupported() const override { return false; }
  // The -1 goes with LatencySupported being false: no latency is measured.
  int32_t Latency() const override { return -1; }
  void Dispose() override;
  std::optional<std::string> ConnectedUrl() const override;
  bool Connecting() const override;
  bool InStandby() const override;
  const std::vector<std::string>& Urls() const override { return _urls; }
  void SetUrls(std::vector<std::string> urls) override;
  const std::string& Proxy() const override { return _proxy; }
  void SetProxy(std::string proxy) override;
  void Ping() override;
  void OnWillGoBackground() override;
  void OnWasOnBackground() override;

  void Update() override;

 private:
  // Throws NullReferenceError while no socket exists. Disconnect, Update, SetProxy and
  // SendNetworkMessage test _socket instead, and so stay callable then.
  WebSocket& Socket() const;

  const Engyn::Plugins::WebSocketEntryPoints* _native;
  // May be null; Connect and Disconnect then skip the registration.
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Utils::UpdateableForwarder> _registration;
  std::optional<std::vector<std::string>> _protocols;
  std::unique_ptr<WebSocket> _socket;
  std::vector<std::string> _urls;
  // Kept apart from the socket, so that it carries over when the socket is replaced.
  std::string _proxy;
  // Neither list owns its entries. A delegate must be removed before it is destroyed, and a
  // receiver, for which this class has no removal, must outlive the client. Adding an entry twice
  // gets it called twice.
  std::vector<Network::INetworkClientDelegate*> _delegates;
  std::vector<Network::INetworkMessageReceiver*> _receivers;
};

}  // namespace Lanternfold::WebSockets
