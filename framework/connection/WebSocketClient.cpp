/*
 * Drives a native socket through plugin entry points and spreads what it reports to delegates and
 * receivers. Each client Update polls the socket once, and the callbacks installed by CreateSocket
 * carry texts, state changes and errors outward. Outgoing text takes the other way: a message
 * collects it in its writer and hands it to SendNetworkMessage. The socket exists from
 * construction on, but the scheduler polls it only after Connect. Once it is destroyed, calls that
 * go through Socket() throw.
 */
#include "framework/connection/WebSocketClient.hpp"

#include <algorithm>

#include "framework/connection/WebSocketUrl.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::WebSockets {

WebSocket::WebSocket(const Engyn::Plugins::WebSocketEntryPoints& native, std::vector<std::string> urls,
                     const std::optional<std::vector<std::string>>& protocols)
    : _native(native), _urls(std::move(urls)) {
  // All URLs are parsed before the native socket is created. A throw from a constructor skips the
  // destructor, so a bad URL found later would leave the native handle undestroyed.
  std::vector<WebSocketUrl> parsed;
  for (const std::string& u : _urls) {
    std::optional<WebSocketUrl> url = WebSocketUrl::Parse(u);
    if (!url) throw Engyn::FormatError("Not a WebSocket URL: " + u);
    parsed.push_back(std::move(*url));
  }
  _nativeSocket = _native.LFEngynWebSocketsCreate();
  // Added in the order of _urls, which lets ConnectedUrl turn the native index back into a URL.
  for (const WebSocketUrl& url : parsed)
    _native.LFEngynWebSocketAddUrl(_nativeSocket, url.Scheme.c_str(), url.Host.c_str(), url.Path.c_str(),
                                   url.Port);
  if (protocols)
    for (const std::string& p : *protocols) _native.LFEngynWebSocketAddProtocol(_nativeSocket, p.c_str());
}

WebSocket::~WebSocket() {
  Dispose();
}

Engyn::Plugins::WebSocketHandle WebSocket::NativeSocket() const {
  if (!IsValidInstance())
    throw Engyn::NullReferenceError("Native object reference not set or already disposed");
  return _nativeSocket;
}

bool WebSocket::Oversized(int32_t length) {
  // A length of exactly 1048576 still passes; 1048577 does not. True tells the caller to leave the
  // text unread.
  if (length <= MaxLength) return false;
  // Later oversized texts are still refused, but without another disconnect or error until Connect
  // clears the flag.
  if (!_dropped) {
    _dropped = true;
    _native.LFEngynWebSocketDisconnect(NativeSocket());
    if (ConnectionError)
      ConnectionError(Base::Error(static_cast<int32_t>(WebSocketError::StreamError),
                                  "Native length " + std::to_string(length) + " over the limit"));
  }
  return true;
}

void WebSocket::Update() {
  Engyn::Plugins::WebSocketHandle h = NativeSocket();
  _native.LFEngynWebSocketUpdate(h);
  int32_t length = _native.LFEngynWebSocketGetMessageLength(h);
  if (length >= 1 && !Oversized(length)) {
    // The native copy is given no size, so the buffer must have the length just queried, and that
    // length must be checked before the allocation.
    std::string text(static_cast<std::size_t>(length), '\0');
    _native.LFEngynWebSocketGetMessage(h, reinterpret_cast<uint8_t*>(text.data()));
    if (!text.empty() && MessageReceived) MessageReceived(text);
  }
  CheckState();
  CheckError();
}

void WebSocket::CheckState() {
  WebSocketState state = State();
  // Only Closed and Open are reported, but each change is remembered. Closed, Connecting, Open
  // gives a single call with true; Connecting back to Closed gives false although the socket was
  // never open.
  if (state == _lastState) return;
  _lastState = state;
  if (state == WebSocketState::Closed && ConnectionStateChanged) ConnectionStateChanged(false);
  if (state == WebSocketState::Open && ConnectionStateChanged) ConnectionStateChanged(true);
}

void WebSocket::CheckError() {
  // Nothing remembers an error already reported, so the callback runs on every update for as long
  // as the native code is nonzero.
  std::optional<Base::Error> err = Error();
  if (err && ConnectionError) ConnectionError(*err);
}

std::string WebSocket::ErrorMessage() const {
  Engyn::Plugins::WebSocketHandle h = NativeSocket();
  int32_t length = _native.LFEngynWebSocketGetErrorLenght(h);
  if (length < 1) return std::string();
  // An overlong error text is replaced by a short note of its size; unlike an overlong message, it
  // does not drop the socket.
  if (length > MaxLength) return "Native error text of " + std::to_string(length) + " bytes";
  std::string text(static_cast<std::size_t>(length), '\0');
  _native.LFEngynWebSocketGetError(h, reinterpret_cast<uint8_t*>(text.data()));
  return text;
}

std::optional<Base::Error> WebSocket::Error() const {
  int32_t code = ErrorCode();
  if (code == 0) return std::nullopt;
  return Base::Error(code, ErrorMessage());
}

void WebSocket::Connect() {
  _dropped = false;
  _native.LFEngynWebSocketConnect(NativeSocket());
}
void WebSocket::Disconnect() {
  _native.LFEngynWebSocketDisconnect(NativeSocket());
}
void WebSocket::Ping() {
  _native.LFEngynWebSocketPing(NativeSocket());
}
void WebSocket::Send(const std::optional<std::string>& text) {
  // A missing text goes to the native side as a null pointer, distinct from an empty string.
  _native.LFEngynWebSocketSend(NativeSocket(), text ? text->c_str() : nullptr);
}
void WebSocket::OnWillGoBackground() {
  _native.LFEngynWebSocketOnWillGoBackground(NativeSocket());
  // Checked at once, so a state change made by the native call is reported before this returns and
  // does not wait for the next Update.
  CheckState();
}
void WebSocket::OnWasOnBackground() {
  _native.LFEngynWebSocketOnWasOnBackground(NativeSocket());
  CheckState();
}
bool WebSocket::IsConnected() const {
  return _native.LFEngynWebSocketIsConnected(NativeSocket()) != 0;
}
bool WebSocket::IsConnecting() const {
  return _native.LFEngynWebSocketIsConnecting(NativeSocket()) != 0;
}
bool WebSocket::InStandby() const {
  return _native.LFEngynWebSocketInStandby(NativeSocket()) != 0;
}
WebSocketState WebSocket::State() const {
  int32_t s = _native.LFEngynWebSocketGetState(NativeSocket());
  // A value outside 0 to 3 reads as Closed, which keeps the cast within the enum.
  return s >= 0 && s <= 3 ? static_cast<WebSocketState>(s) : WebSocketState::Closed;
}
int32_t WebSocket::ErrorCode() const {
  return _native.LFEngynWebSocketGetErrorCode(NativeSocket());
}

std::optional<std::string> WebSocket::ConnectedUrl() const {
  int32_t index = _native.LFEngynWebSocketGetConnectedUrlIndex(NativeSocket());
  // Covers a negative index as well as one past the list; both mean no URL to name.
  if (index < 0 || static_cast<std::size_t>(index) >= _urls.size()) return std::nullopt;
  return _urls[static_cast<std::size_t>(index)];
}

void WebSocket::SetProxy(const std::optional<std::string>& proxy) {
  // Called only for its check: the native proxy call takes no handle, so a disposed socket would
  // otherwise go unnoticed.
  NativeSocket();
  if (!proxy || proxy->empty()) {
    _native.LFEngynWebSocketSetProxy("", 0);
    return;
  }
  std::optional<WebSocketUrl> url = WebSocketUrl::Parse(*proxy);
  if (!url) throw Engyn::FormatError("Not a proxy URL: " + *proxy);
  // Only host and port are passed on; the scheme and path of the proxy URL are not used.
  _native.LFEngynWebSocketSetProxy(url->Host.c_str(), url->Port);
}

void WebSocket::SetVerbose(bool verbose) {
  _native.LFEngynWebSocketSetVerbose(verbose ? 1 : 0);
}

void WebSocket::Dispose() {
  // A zero handle marks a disposed socket. DestroySocket disposes explicitly and the destructor
  // does so again, so the second call must do nothing.
  if (!_nativeSocket) return;
  _native.LFEngynWebSocketDestroy(_nativeSocket);
  _nativeSocket = 0;
}

void WebSocketNetworkMessage::Send() {
  _socket.SendNetworkMessage(_data, _writer.ToString());
}

WebSocketClient::WebSocketClient(std::vector<std::string> urls,
                                 std::optional<std::vector<std::string>> protocols,
                                 std::shared_ptr<Utils::IUpdateScheduler> scheduler,
                                 const Engyn::Plugins::WebSocketEntryPoints* native)
    : _native(native ? native : &Engyn::Plugins::WebSocketModule()),
      _scheduler(std::move(scheduler)),
      _registration(std::make_shared<Utils::UpdateableForwarder>(this)),
      _protocols(std::move(protocols)),
      _urls(std::move(urls)) {
  CreateSocket(_urls);
}

WebSocketClient::~WebSocketClient() {
  Dispose();
  // The forwarder is shared and was built with a plain `this`, so it is detached before the client
  // goes away.
  _registration->Detach();
}

WebSocket& WebSocketClient::Socket() const {
  if (!_socket) throw Engyn::NullReferenceError("Native object reference not set or already disposed");
  return *_socket;
}

void WebSocketClient::CreateSocket(const std::vector<std::string>& urls) {
  if (_socket) throw Engyn::InvalidOperationError("Socket already existing");
  _socket = std::make_unique<WebSocket>(*_native, urls, _protocols);
  _socket->ConnectionStateChanged = [this](bool open) {
    // The loops in these callbacks run over copies, so a delegate or receiver may change the lists
    // while being called. One removed during a round is still called in that round.
    for (Network::INetworkClientDelegate* dlg : std::vector(_delegates)) {
      if (open)
        dlg->OnClientConnected();
      else
        dlg->OnClientDisconnected();
    }
  };
  _socket->MessageReceived = [this](const std::string& text) {
    const Network::NetworkMessageData data;
    for (Network::INetworkMessageReceiver* receiver : std::vector(_receivers)) {
      // Each receiver gets its own reader and so starts at the beginning of the text, whatever the
      // one before it consumed.
      WebSocketsTextReader reader(text);
      receiver->OnMessageReceived(data, reader);
    }
    for (Network::INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnMessageReceived(data);
  };
  _socket->ConnectionError = [this](const Base::Error& err) {
    for (Network::INetworkClientDelegate* dlg : std::vector(_delegates)) dlg->OnNetworkError(err);
  };
  // Applies a proxy set earlier to every new socket, including one made by SetUrls.
  if (!_proxy.empty()) _socket->SetProxy(_proxy);
}

void WebSocketClient::DestroySocket() {
  if (_socket) {
    // The callbacks are cleared first, so tearing down the socket cannot call back into the client
    // or its delegates.
    _socket->ConnectionStateChanged = nullptr;
    _socket->MessageReceived = nullptr;
    _socket->ConnectionError = nullptr;
    _socket->Dispose();
  }
  _socket.reset();
}

void WebSocketClient::Connect() {
  // Without a scheduler nothing calls Update, and the owner has to do so itself.
  if (_scheduler) _scheduler->Add(_registration, Utils::UpdateableTimeMode::GameTimeUnscaled, 0);
  Socket().Connect();
}

void WebSocketClient::Disconnect() {
  // Tolerates a missing socket, which lets Dispose run more than once, for example by hand and
  // then from the destructor.
  if (_socket) _socket->Disconnect();
  if (_scheduler) _scheduler->Remove(_registration.get());
}

void WebSocketClient::Update() {
  if (_socket) _socket->Update();
}

void WebSocketClient::Dispose() {
  Disconnect();
  DestroySocket();
}

void WebSocketClient::SetUrls(std::vector<std::string> urls) {
  _urls = std::move(urls);
  DestroySocket();
  // The new socket starts unconnected even if the old one was open; Connect must be called again.
  CreateSocket(_urls);
}

void WebSocketClient::SetProxy(std::string proxy) {
  _proxy = std::move(proxy);
  if (_socket) _socket->SetProxy(_proxy);
}

void WebSocketClient::Ping() {
  Socket().Ping();
}
void WebSocketClient::OnWillGoBackground() {
  Socket().OnWillGoBackground();
}
void WebSocketClient::OnWasOnBackground() {
  Socket().OnWasOnBackground();
}
bool WebSocketClient::Connected() const {
  return Socket().IsConnected();
}
bool WebSocketClient::Connecting() const {
  return Socket().IsConnecting();
}
bool WebSocketClient::InStandby() const {
  return Socket().InStandby();
}
std::optional<std::string> WebSocketClient::ConnectedUrl() const {
  return Socket().ConnectedUrl();
}

std::unique_ptr<Network::INetworkMessage> WebSocketClient::CreateMessage(
    const Network::NetworkMessageData& data) {
  return std::make_unique<WebSocketNetworkMessage>(data, *this);
}

void WebSocketClient::SendNetworkMessage(const Network::NetworkMessageData&,
                                         const std::optional<std::string>& text) {
  // Text sent while there is no open connection is dropped without an error or a queue.
  if (_socket && _socket->IsConnected()) _socket->Send(text);
}

void WebSocketClient::AddDelegate(Network::INetworkClientDelegate* dlg) {
  if (dlg) _delegates.push_back(dlg);
}

void WebSocketClient::RemoveDelegate(Network::INetworkClientDelegate* dlg) {
  // Searches from the back, so the latest of several equal entries goes: removing A from A, B, A
  // leaves A, B. std::next(it).base() is the forward iterator to the element `it` refers to, which
  // erase needs.
  auto it = std::find(_delegates.rbegin(), _delegates.rend(), dlg);
  if (it != _delegates.rend()) _delegates.erase(std::next(it).base());
}

void WebSocketClient::RegisterReceiver(Network::INetworkMessageReceiver* receiver) {
  if (receiver) _receivers.push_back(receiver);
}

}  // namespace Lanternfold::WebSockets
