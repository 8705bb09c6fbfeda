/*
 * Drives one socket of the native WebSocket module through its table of entry points. Calls go
 * straight to the module by handle, while its events come back through the four listener
 * functions, which pass them to the dispatcher given as their context. The dispatcher must
 * therefore outlive the socket, and teardown follows that order. A handle of 0 means there is no
 * socket, and the calls then do nothing or answer false.
 */
#include "framework/connection/ManagedWebSocketClient.hpp"

#include "framework/connection/WebSocketUrl.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::WebSockets {

namespace {
using Engyn::Plugins::WebSocketListener;

// The context is the dispatcher's address that CreateSocket put in the listener.
WebSocketsEventDispatcher& Of(void* context) {
  return *static_cast<WebSocketsEventDispatcher*>(context);
}

// On the module's thread: only queue.
void OnOpened(void* context) {
  Of(context).NotifyConnected();
}
void OnClosed(void* context) {
  Of(context).NotifyDisconnected();
}
void OnError(void* context, const char* message, const char* reason) {
  // A missing message counts as empty text. "Failed" with the reason "timeout" becomes "Failed.
  // Reason: timeout".
  std::string text = message ? message : "";
  if (reason) text += std::string(". Reason: ") + reason;
  Of(context).NotifyError(std::move(text));
}
void OnMessage(void* context, const char* text, int32_t length) {
  // The text is taken by length, not up to a zero byte; a negative length gives an empty message.
  Of(context).NotifyMessage(std::string(text, length > 0 ? static_cast<std::size_t>(length) : 0));
}
}  // namespace

void ManagedWebSocketNetworkMessage::Send() {
  _socket.SendNetworkMessage(_data, _writer.ToString());
}

ManagedWebSocketClient::ManagedWebSocketClient(std::vector<std::string> urls,
                                               std::optional<std::vector<std::string>> protocols,
                                               std::shared_ptr<Utils::IUpdateScheduler> scheduler)
    : _native(&Engyn::Plugins::WebSocketModule()),
      _dispatcher(std::make_shared<WebSocketsEventDispatcher>(std::move(scheduler))),
      _protocols(std::move(protocols)),
      _urls(std::move(urls)) {
  // The handle is looked up when the handler runs, so it closes whichever socket exists then, or
  // nothing after DestroySocket().
  _dispatcher->SetOverflowHandler([this] {
    if (_socket) Native().LFEngynWebSocketDisconnect(_socket);
  });
  // Comes last because it needs the dispatcher and the protocols. A bad URL throws before the
  // module is asked for a socket, so nothing is left behind.
  CreateSocket(_urls);
}

ManagedWebSocketClient::~ManagedWebSocketClient() {
  Dispose();
}

void ManagedWebSocketClient::CreateSocket(const std::vector<std::string>& urls) {
  if (_socket) throw Engyn::InvalidOperationError("Socket already exists");
  // Without a URL there is no socket: the client then reads closed and connects nowhere.
  if (urls.empty()) return;
  // Only the first URL is used; the others are not tried.
  std::optional<WebSocketUrl> url = WebSocketUrl::Parse(urls.front());
  if (!url) throw Engyn::FormatError("Not a WebSocket URL: " + urls.front());
  // The module's socket starts closed, so it reads neither connected nor connecting until Connect.
  _socket = Native().LFEngynWebSocketsCreate();
  Native().LFEngynWebSocketAddUrl(_socket, url->Scheme.c_str(), url->Host.c_str(), url->Path.c_str(),
                                  url->Port);
  if (_protocols)
    for (const std::string& p : *_protocols) Native().LFEngynWebSocketAddProtocol(_socket, p.c_str());
  WebSocketListener listener{_dispatcher.get(), OnOpened, OnClosed, OnError, OnMessage};
  Native().LFEngynWebSocketSetListener(_socket, &listener);
  // A proxy set earlier is carried over to the new socket, as when SetUrls() replaces the old one.
  ApplyProxy();
}

void ManagedWebSocketClient::DestroySocket() {
  if (!_socket) return;
  // The listener is taken away before the socket is destroyed, while the handle is still valid.
  Native().LFEngynWebSocketSetListener(_socket, nullptr);
  // Joins the socket's thread: nothing of it runs afterwards.
  Native().LFEngynWebSocketDestroy(_socket);
  _socket = 0;
}

void ManagedWebSocketClient::ApplyProxy() {
  // Without a socket the address just stays in _proxy until CreateSocket() applies it.
  if (!_socket || _proxy.empty()) return;
  std::optional<WebSocketUrl> proxy = WebSocketUrl::Parse(_proxy);
  if (!proxy) {
    // Reported as an error event and not thrown, so a bad proxy does not stop the socket from
    // being created.
    _dispatcher->NotifyError("Bad proxy address");
    return;
  }
  Native().LFEngynWebSocketSetSocketProxy(_socket, proxy->Host.c_str(), proxy->Port);
}

void ManagedWebSocketClient::SetProxy(std::string proxy) {
  _proxy = std::move(proxy);
  // ApplyProxy() returns early on an empty address, so removing a proxy needs this call of its
  // own.
  if (_socket && _proxy.empty()) Native().LFEngynWebSocketSetSocketProxy(_socket, "", 0);
  ApplyProxy();
}

void ManagedWebSocketClient::SetUrls(std::vector<std::string> urls) {
  _urls = std::move(urls);
  // The new socket starts closed: an open connection ends here, and Connect() must be called
  // again.
  DestroySocket();
  CreateSocket(_urls);
}

void ManagedWebSocketClient::Connect() {
  if (_socket) Native().LFEngynWebSocketConnect(_socket);
}

void ManagedWebSocketClient::Disconnect() {
  if (_socket) Native().LFEngynWebSocketDisconnect(_socket);
}

void ManagedWebSocketClient::Ping() {
  if (_socket) Native().LFEngynWebSocketPing(_socket);
}

void ManagedWebSocketClient::Dispose() {
  if (_disposed) return;
  _disposed = true;
  // The order matters: DestroySocket() waits for the module's thread, so no listener function can
  // still be using the dispatcher when it is disposed. The flag lets the destructor run after an
  // explicit Dispose().
  Disconnect();
  DestroySocket();
  _dispatcher->Dispose();
}

bool ManagedWebSocketClient::Connected() const {
  return _socket && Native().LFEngynWebSocketIsConnected(_socket) != 0;
}

bool ManagedWebSocketClient::Connecting() const {
  return _socket && Native().LFEngynWebSocketIsConnecting(_socket) != 0;
}

std::optional<std::string> ManagedWebSocketClient::ConnectedUrl() const {
  // Answers from the configured list alone, whether or not the socket is open.
  if (_urls.empty()) return std::nullopt;
  return _urls.front();
}

std::unique_ptr<Network::INetworkMessage> ManagedWebSocketClient::CreateMessage(
    const Network::NetworkMessageData& data) {
  return std::make_unique<ManagedWebSocketNetworkMessage>(data, *this);
}

void ManagedWebSocketClient::SendNetworkMessage(const Network::NetworkMessageData&,
                                                const std::optional<std::string>& text) {
  // The metadata does not go over the wire, and no text is sent as an empty message.
  if (_socket) Native().LFEngynWebSocketSend(_socket, text ? text->c_str() : "");
}

void ManagedWebSocketClient::SendNetworkMessage(const Network::NetworkMessageData&,
                                                std::span<const uint8_t> bytes) {
  if (!_socket) return;
  // A span has no closing zero, which the module's C string needs, hence the copy.
  std::string text(bytes.begin(), bytes.end());
  Native().LFEngynWebSocketSend(_socket, text.c_str());
}

}  // namespace Lanternfold::WebSockets
