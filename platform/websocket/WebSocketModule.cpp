// The WebSocket client over Beast and Asio, loaded as a module at the first connection. It is built
// twice: without TLS (the module the game opens) and with it (MG_WEBSOCKET_TLS, the module that
// links OpenSSL). A socket of the first that is given a wss:// URL opens the second on its io thread,
// once a process, and hands itself over to a socket of it; so a ws:// start never loads the TLS
// libraries, and their load never runs on the game's thread. One io thread per socket; its handlers
// only hand events on (to a listener, or to the queues the polling entry points read).
#if MG_WEBSOCKET_TLS
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#else
#include <dlfcn.h>
#endif

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#if MG_WEBSOCKET_TLS
#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>
#endif
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
#if MG_WEBSOCKET_TLS
namespace ssl = net::ssl;
#endif
using tcp = net::ip::tcp;
using WebSocketHandle = uintptr_t;

// The module stands alone (it links nothing of the engine): this is the layout of the listener
// the binding in platform/plugins hands over.
struct WebSocketListener {
  void* context = nullptr;
  void (*opened)(void* context) = nullptr;
  void (*closed)(void* context) = nullptr;
  void (*error)(void* context, const char* message, const char* reason) = nullptr;
  void (*message)(void* context, const char* text, int32_t length) = nullptr;
};

constexpr std::size_t MaxMessageBytes = 1 << 20;
constexpr std::size_t MaxPending = 10000;
constexpr std::size_t MaxProxyAnswer = 8 * 1024;
constexpr auto ProxyTimeout = std::chrono::seconds(10);
constexpr auto ConnectTimeout = std::chrono::seconds(30);
constexpr auto PingPeriod = std::chrono::seconds(10);

enum State : int32_t { Closed = 0, Closing = 1, Connecting = 2, Open = 3 };
enum ErrorCode : int32_t { NoError = 0, WriteError = 1, StreamError = 2, ConnectionError = 3 };

struct Endpoint {
  std::string scheme, host, path;
  int32_t port = 0;
};

struct ProxyAddress {
  std::string host;
  int32_t port = 0;
};

std::mutex g_proxyMutex;
ProxyAddress g_proxy;

bool IsLoopback(std::string host) {
  if (host.size() > 1 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  if (host == "localhost" || (host.size() > 10 && host.ends_with(".localhost"))) return true;
  boost::system::error_code ec;
  net::ip::address address = net::ip::make_address(host, ec);
  return !ec && address.is_loopback();
}

// The hosts no_proxy lists ("*", a name, or ".suffix"), compared without case and port.
bool NoProxyCovers(std::string host) {
  const char* list = std::getenv("no_proxy");
  if (!list || !*list) list = std::getenv("NO_PROXY");
  if (!list) return false;
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string entries(list);
  std::size_t start = 0;
  while (start <= entries.size()) {
    std::size_t end = entries.find(',', start);
    if (end == std::string::npos) end = entries.size();
    std::string entry = entries.substr(start, end - start);
    start = end + 1;
    entry.erase(0, entry.find_first_not_of(" \t"));
    entry.erase(entry.find_last_not_of(" \t") + 1);
    std::transform(entry.begin(), entry.end(), entry.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (std::size_t colon = entry.rfind(':'); colon != std::string::npos && entry.find(':') == colon)
      entry.resize(colon);
    if (entry.empty()) continue;
    if (entry == "*") return true;
    if (entry.front() == '.') entry.erase(0, 1);
    if (host == entry || (host.size() > entry.size() && host.ends_with("." + entry))) return true;
  }
  return false;
}

// Where the trust store is, as the environment says when a socket is made (OpenSSL's own
// variables); none for a variable not set.
struct TrustPlace {
  std::optional<std::string> file, dir;

  static TrustPlace FromEnvironment() {
    const char* file = std::getenv("SSL_CERT_FILE");
    const char* dir = std::getenv("SSL_CERT_DIR");
    return {file ? std::optional<std::string>(file) : std::nullopt,
            dir ? std::optional<std::string>(dir) : std::nullopt};
  }
};

#if MG_WEBSOCKET_TLS
// Where OpenSSL's default verify paths point: the place the environment gave, else its built-in
// locations.
struct TrustStore {
  std::string file, dir;

  static TrustStore From(const TrustPlace& place) {
    return {place.file ? *place.file : X509_get_default_cert_file(),
            place.dir ? *place.dir : X509_get_default_cert_dir()};
  }
  bool operator==(const TrustStore&) const = default;
};
#endif

// The entry points of the TLS build of this module, opened beside this one (by the build without).
struct TlsModule {
  std::string error;  // why it could not be opened; empty when it was
  WebSocketHandle (*create)(const char* certFile, const char* certDir) = nullptr;
  void (*addUrl)(WebSocketHandle, const char*, const char*, const char*, int32_t) = nullptr;
  void (*addProtocol)(WebSocketHandle, const char*) = nullptr;
  void (*connect)(WebSocketHandle) = nullptr;
  void (*disconnect)(WebSocketHandle) = nullptr;
  void (*ping)(WebSocketHandle) = nullptr;
  void (*send)(WebSocketHandle, const char*) = nullptr;
  int32_t (*getState)(WebSocketHandle) = nullptr;
  int32_t (*connectedIndex)(WebSocketHandle) = nullptr;
  int32_t (*messageLength)(WebSocketHandle) = nullptr;
  int32_t (*getMessage)(WebSocketHandle, uint8_t*) = nullptr;
  int32_t (*errorCode)(WebSocketHandle) = nullptr;
  int32_t (*errorLength)(WebSocketHandle) = nullptr;
  int32_t (*getError)(WebSocketHandle, uint8_t*) = nullptr;
  uintptr_t (*destroy)(WebSocketHandle) = nullptr;
  void (*setProxy)(const char*, int32_t) = nullptr;
  void (*setListener)(WebSocketHandle, const WebSocketListener*) = nullptr;
  void (*setSocketProxy)(WebSocketHandle, const char*, int32_t) = nullptr;

#if !MG_WEBSOCKET_TLS
  static constexpr const char* FileName = "liblf_engyn_websocket_tls.so";

  // Opened at the first call, on the calling thread, once for the process (a module that cannot be
  // opened is not tried again). Never closed: sockets of it may live until the process ends.
  static const TlsModule& Get() {
    static const TlsModule module = Open();
    return module;
  }
  // Null until a socket has opened it.
  static const TlsModule* IfOpened() {
    return g_opened.load();
  }

 private:
  static inline std::atomic<const TlsModule*> g_opened{nullptr};

  static TlsModule Open() {
    TlsModule m;
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&TlsModule::Open), &self) == 0 || !self.dli_fname) {
      m.error = "this module's own file is unknown";
      return m;
    }
    std::string path = self.dli_fname;
    const std::size_t slash = path.rfind('/');
    path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + FileName;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* e = ::dlerror();
      m.error = "the TLS module cannot be opened: " + std::string(e ? e : path);
      return m;
    }
    bool all = true;
    auto bind = [&](auto& slot, const char* name) {
      slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(::dlsym(handle, name));
      if (!slot && all) {
        all = false;
        m.error = "the TLS module has no " + std::string(name);
      }
    };
    bind(m.create, "LFEngynWebSocketsCreateTrusting");
    bind(m.addUrl, "LFEngynWebSocketAddUrl");
    bind(m.addProtocol, "LFEngynWebSocketAddProtocol");
    bind(m.connect, "LFEngynWebSocketConnect");
    bind(m.disconnect, "LFEngynWebSocketDisconnect");
    bind(m.ping, "LFEngynWebSocketPing");
    bind(m.send, "LFEngynWebSocketSend");
    bind(m.getState, "LFEngynWebSocketGetState");
    bind(m.connectedIndex, "LFEngynWebSocketGetConnectedUrlIndex");
    bind(m.messageLength, "LFEngynWebSocketGetMessageLength");
    bind(m.getMessage, "LFEngynWebSocketGetMessage");
    bind(m.errorCode, "LFEngynWebSocketGetErrorCode");
    bind(m.errorLength, "LFEngynWebSocketGetErrorLenght");
    bind(m.getError, "LFEngynWebSocketGetError");
    bind(m.destroy, "LFEngynWebSocketDestroy");
    bind(m.setProxy, "LFEngynWebSocketSetProxy");
    bind(m.setListener, "LFEngynWebSocketSetListener");
    bind(m.setSocketProxy, "LFEngynWebSocketSetSocketProxy");
    return m;
  }

 public:
  // Marks the module as opened for the global proxy's setter (only a usable one).
  static const TlsModule* Usable() {
    const TlsModule& m = Get();
    if (!m.error.empty()) return nullptr;
    g_opened.store(&m);
    return &m;
  }
#endif
};

// One client context per trust store for the whole process: the certificate file (some 200 KB of
// PEM) is read once, on the first secure connection's io thread. Contexts are never changed after
// they are made, so sockets on several threads share them.
#if MG_WEBSOCKET_TLS
std::shared_ptr<ssl::context> SharedTlsContext(const TrustStore& trust) {
  static std::mutex mutex;
  static std::vector<std::pair<TrustStore, std::shared_ptr<ssl::context>>> made;
  std::lock_guard lock(mutex);
  for (const auto& [store, context] : made)
    if (store == trust) return context;
  std::shared_ptr<ssl::context> context;
  try {
    context = std::make_shared<ssl::context>(ssl::context::tls_client);
  } catch (const std::exception&) {
    return nullptr;
  }
  // As the default paths are taken: a missing file or folder leaves the store without it.
  SSL_CTX* native = context->native_handle();
  X509_STORE* store = SSL_CTX_get_cert_store(native);
  if (X509_LOOKUP* lookup = X509_STORE_add_lookup(store, X509_LOOKUP_file()))
    X509_LOOKUP_load_file(lookup, trust.file.c_str(), X509_FILETYPE_PEM);
  if (X509_LOOKUP* lookup = X509_STORE_add_lookup(store, X509_LOOKUP_hash_dir()))
    X509_LOOKUP_add_dir(lookup, trust.dir.c_str(), X509_FILETYPE_PEM);
  ERR_clear_error();
  context->set_verify_mode(ssl::verify_peer);
  // Kept for the process; a test that changes the environment between sockets adds a few.
  if (made.size() >= 8) made.erase(made.begin());
  made.emplace_back(trust, context);
  return context;
}
#endif

class Socket : public std::enable_shared_from_this<Socket> {
 public:
  using PlainStream = websocket::stream<beast::tcp_stream>;
#if MG_WEBSOCKET_TLS
  using SecureStream = websocket::stream<ssl::stream<beast::tcp_stream>>;
#else
  // Never made here: a wss:// socket is handed over to the TLS module.
  using SecureStream = PlainStream;
#endif

  // Where the trust store is is taken now (the environment is read here, on the caller's thread);
  // the store itself is read on the io thread, at the first wss:// connection.
  explicit Socket(TrustPlace trust = TrustPlace::FromEnvironment())
      : _io(std::make_unique<net::io_context>()),
        _work(net::make_work_guard(*_io)),
        _trust(std::move(trust)),
        _pingTimer(std::make_unique<net::steady_timer>(*_io)) {
    _thread = std::thread([this] { _io->run(); });
  }

  ~Socket() {
    Stop();
  }

  // Called on the thread that owns the handle: after it no listener is called.
  void Stop() {
    {
      std::lock_guard lock(_mutex);
      _listener = WebSocketListener{};
      _hasListener = false;
      if (const WebSocketHandle d = _delegate.load()) _tlsModule->setListener(d, nullptr);
    }
    if (!_io) return;
    _io->stop();
    if (_thread.joinable()) _thread.join();
    // The queued handlers hold this object: the I/O objects go first, then the context with them.
    _pingTimer.reset();
    _plain.reset();
    _secure.reset();
#if MG_WEBSOCKET_TLS
    _tls.reset();
#endif
    _work.reset();
    _io.reset();
    if (const WebSocketHandle d = _delegate.exchange(0)) _tlsModule->destroy(d);
  }

  void AddUrl(Endpoint e) {
    if (const WebSocketHandle d = _delegate.load())
      _tlsModule->addUrl(d, e.scheme.c_str(), e.host.c_str(), e.path.c_str(), e.port);
    _urls.push_back(std::move(e));
  }
  void AddProtocol(std::string p) {
    if (const WebSocketHandle d = _delegate.load()) _tlsModule->addProtocol(d, p.c_str());
    _protocols.push_back(std::move(p));
  }
  void SetListener(const WebSocketListener* listener) {
    std::lock_guard lock(_mutex);
    _listener = listener ? *listener : WebSocketListener{};
    _hasListener = listener != nullptr && listener->context != nullptr;
    if (const WebSocketHandle d = _delegate.load())
      _tlsModule->setListener(d, _hasListener ? &_listener : nullptr);
  }
  void SetProxy(ProxyAddress proxy) {
    net::post(*_io, [self = shared_from_this(), proxy = std::move(proxy)] {
      self->_ownProxy = proxy;
      if (const WebSocketHandle d = self->_delegate.load())
        self->_tlsModule->setSocketProxy(d, proxy.host.c_str(), proxy.port);
    });
  }

  void Connect() {
    net::post(*_io, [self = shared_from_this()] { self->DoConnect(); });
  }
  void Disconnect() {
    net::post(*_io, [self = shared_from_this()] { self->DoClose(); });
  }
  void Ping() {
    net::post(*_io, [self = shared_from_this()] { self->DoPing(); });
  }
  void Send(std::string text) {
    net::post(*_io, [self = shared_from_this(), text = std::move(text)]() mutable {
      self->DoSend(std::move(text));
    });
  }

  // A socket handed over answers with the one it was handed to; errors of its own (a send before
  // the connection) come first.
  int32_t GetState() const {
    const WebSocketHandle d = _delegate.load();
    return d ? _tlsModule->getState(d) : _state.load();
  }
  int32_t ConnectedIndex() const {
    const WebSocketHandle d = _delegate.load();
    return d ? _tlsModule->connectedIndex(d) : _connectedIndex.load();
  }

  int32_t MessageLength() {
    if (const WebSocketHandle d = _delegate.load()) return _tlsModule->messageLength(d);
    std::lock_guard lock(_mutex);
    return _messages.empty() ? 0 : static_cast<int32_t>(_messages.front().size());
  }
  void TakeMessage(uint8_t* buffer) {
    if (const WebSocketHandle d = _delegate.load()) {
      _tlsModule->getMessage(d, buffer);
      return;
    }
    std::lock_guard lock(_mutex);
    if (_messages.empty()) return;
    if (buffer) std::memcpy(buffer, _messages.front().data(), _messages.front().size());
    _messages.pop_front();
  }
  int32_t ErrorCodeNow() {
    {
      std::lock_guard lock(_mutex);
      if (_errorCode != NoError || !_errorText.empty()) return _errorCode;
    }
    const WebSocketHandle d = _delegate.load();
    return d ? _tlsModule->errorCode(d) : NoError;
  }
  int32_t ErrorLength() {
    {
      std::lock_guard lock(_mutex);
      if (_errorCode != NoError || !_errorText.empty()) return static_cast<int32_t>(_errorText.size());
    }
    const WebSocketHandle d = _delegate.load();
    return d ? _tlsModule->errorLength(d) : 0;
  }
  void TakeError(uint8_t* buffer) {
    {
      std::lock_guard lock(_mutex);
      if (_errorCode != NoError || !_errorText.empty()) {
        if (buffer) std::memcpy(buffer, _errorText.data(), _errorText.size());
        _errorCode = NoError;
        _errorText.clear();
        return;
      }
    }
    if (const WebSocketHandle d = _delegate.load()) _tlsModule->getError(d, buffer);
  }

 private:
  template <class F>
  void WithStream(F&& f) {
    if (_secure)
      f(*_secure);
    else if (_plain)
      f(*_plain);
  }
  beast::tcp_stream& Tcp() {
    return _secure ? beast::get_lowest_layer(*_secure) : beast::get_lowest_layer(*_plain);
  }

  void EmitOpened() {
    std::lock_guard lock(_mutex);
    if (_hasListener && _listener.opened) _listener.opened(_listener.context);
  }
  void EmitClosed() {
    std::lock_guard lock(_mutex);
    if (_hasListener && _listener.closed) _listener.closed(_listener.context);
  }
  void EmitError(int32_t code, const std::string& message, const std::string& reason) {
    std::lock_guard lock(_mutex);
    if (_hasListener) {
      if (_listener.error)
        _listener.error(_listener.context, message.c_str(), reason.empty() ? nullptr : reason.c_str());
      return;
    }
    _errorCode = code;
    _errorText = reason.empty() ? message : message + ". Reason: " + reason;
  }
  // False when the queue is full: the caller drops the connection.
  bool EmitMessage(std::string text) {
    std::lock_guard lock(_mutex);
    if (_hasListener) {
      if (_listener.message)
        _listener.message(_listener.context, text.data(), static_cast<int32_t>(text.size()));
      return true;
    }
    if (_messages.size() >= MaxPending) return false;
    _messages.push_back(std::move(text));
    return true;
  }

  void DoConnect() {
    if (const WebSocketHandle d = _delegate.load()) return _tlsModule->connect(d);
    if (_state != Closed || _urls.empty()) return;
#if !MG_WEBSOCKET_TLS
    if (std::any_of(_urls.begin(), _urls.end(), [](const Endpoint& e) { return e.scheme == "wss"; }))
      return HandOver();
#endif
    _state = Connecting;
    ++_generation;
    TryUrl(0);
  }

  void TryUrl(std::size_t index) {
    _index = index;
    const Endpoint& e = _urls[index];
    _outbox.clear();
    _writing = false;
    _pinging = false;
    _buffer.clear();
    _plain.reset();
    _secure.reset();
    if (e.scheme == "wss") {
#if MG_WEBSOCKET_TLS
      if (!_tls) _tls = SharedTlsContext(TrustStore::From(_trust));
      if (!_tls) return FailText("Connection failed", "no TLS context");
      _secure = std::make_unique<SecureStream>(*_io, *_tls);
#else
      return FailText("Connection failed", "no TLS context");
#endif
    } else {
      _plain = std::make_unique<PlainStream>(*_io);
    }
    ProxyAddress proxy = _ownProxy;
    if (proxy.host.empty()) {
      std::lock_guard lock(g_proxyMutex);
      proxy = g_proxy;
    }
    _viaProxy = !proxy.host.empty() && !IsLoopback(e.host) && !NoProxyCovers(e.host);
    std::string host = _viaProxy ? proxy.host : e.host;
    int32_t port = _viaProxy ? proxy.port : e.port;
    auto resolver = std::make_shared<tcp::resolver>(*_io);
    uint64_t gen = _generation;
    Tcp().expires_after(ConnectTimeout);
    resolver->async_resolve(
        host, std::to_string(port),
        [self = shared_from_this(), resolver, gen](beast::error_code ec, tcp::resolver::results_type r) {
          if (gen != self->_generation) return;
          if (ec) return self->Fail("Connection failed", ec);
          self->Tcp().async_connect(r, [self, gen](beast::error_code ec2, const tcp::endpoint&) {
            if (gen != self->_generation) return;
            if (ec2) return self->Fail("Connection failed", ec2);
            if (self->_viaProxy)
              self->ProxyConnect(gen);
            else
              self->SecureHandshake(gen);
          });
        });
  }

  void ProxyConnect(uint64_t gen) {
    const Endpoint& e = _urls[_index];
    std::string target =
        (e.host.find(':') != std::string::npos && e.host.front() != '[' ? "[" + e.host + "]" : e.host) + ":" +
        std::to_string(e.port);
    auto request =
        std::make_shared<std::string>("CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n");
    auto answer = std::make_shared<std::string>();
    Tcp().expires_after(ProxyTimeout);
    net::async_write(
        Tcp(), net::buffer(*request),
        [self = shared_from_this(), request, answer, gen](beast::error_code ec, std::size_t) {
          if (gen != self->_generation) return;
          if (ec) return self->Fail("Proxy connection failed", ec);
          net::async_read_until(
              self->Tcp(), net::dynamic_buffer(*answer, MaxProxyAnswer), "\r\n\r\n",
              [self, answer, gen](beast::error_code ec2, std::size_t head) {
                if (gen != self->_generation) return;
                if (ec2) return self->Fail("Proxy connection failed", ec2);
                // The tunnel starts after the head; a proxy that sends more has broken it.
                bool ok = head == answer->size() && answer->size() >= 12 && answer->starts_with("HTTP/1.") &&
                          answer->compare(8, 4, " 200") == 0;
                if (!ok) {
                  std::string line = answer->substr(0, std::min(answer->find("\r\n"), std::size_t(200)));
                  return self->FailText("Proxy connection failed", "the proxy answered \"" + line + "\"");
                }
                self->SecureHandshake(gen);
              });
        });
  }

  void SecureHandshake(uint64_t gen) {
    if (!_secure) return WebSocketHandshake(gen);
#if MG_WEBSOCKET_TLS
    const Endpoint& e = _urls[_index];
    SSL* ssl = _secure->next_layer().native_handle();
    boost::system::error_code ec;
    net::ip::make_address(e.host, ec);
    bool literal = !ec;
    if (!literal) SSL_set_tlsext_host_name(ssl, e.host.c_str());
    // The peer must hold a certificate for the host (or address): a trusted chain alone is not enough.
    bool named = literal ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), e.host.c_str()) == 1
                         : SSL_set1_host(ssl, e.host.c_str()) == 1;
    if (!named) return FailText("Connection failed", "bad host name");
    Tcp().expires_after(ConnectTimeout);
    _secure->next_layer().async_handshake(ssl::stream_base::client,
                                          [self = shared_from_this(), gen](beast::error_code ec2) {
                                            if (gen != self->_generation) return;
                                            if (ec2) return self->Fail("TLS handshake failed", ec2);
                                            self->WebSocketHandshake(gen);
                                          });
#endif
  }

  void WebSocketHandshake(uint64_t gen) {
    const Endpoint& e = _urls[_index];
    Tcp().expires_never();
    std::string offered;
    for (const std::string& p : _protocols) offered += (offered.empty() ? "" : ", ") + p;
    std::string hostHeader = e.host + ":" + std::to_string(e.port);
    std::string path = e.path.empty() ? "/" : e.path;
    auto response = std::make_shared<websocket::response_type>();
    WithStream([&](auto& ws) {
      ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
      ws.set_option(websocket::stream_base::decorator([offered](websocket::request_type& req) {
        if (!offered.empty()) req.set(beast::http::field::sec_websocket_protocol, offered);
      }));
      websocket::permessage_deflate deflate;
      deflate.client_enable = false;
      ws.set_option(deflate);
      ws.read_message_max(MaxMessageBytes);
      ws.text(true);
      ws.async_handshake(
          *response, hostHeader, path, [self = shared_from_this(), response, gen](beast::error_code ec) {
            if (gen != self->_generation) return;
            if (ec) return self->Fail("WebSocket handshake failed", ec);
            if (!self->_protocols.empty()) {
              std::string chosen(response->base()[beast::http::field::sec_websocket_protocol]);
              if (std::find(self->_protocols.begin(), self->_protocols.end(), chosen) ==
                  self->_protocols.end())
                return self->FailText("WebSocket handshake failed",
                                      chosen.empty()
                                          ? "the server selected no subprotocol"
                                          : "the server selected the subprotocol \"" + chosen + "\"");
            }
            self->Opened(gen);
          });
    });
  }

  void Opened(uint64_t gen) {
    _connectedIndex = static_cast<int32_t>(_index);
    _state = Open;
    EmitOpened();
    Read(gen);
    SchedulePing(gen);
    if (!_outbox.empty()) Write(gen);
  }

  void Read(uint64_t gen) {
    WithStream([&](auto& ws) {
      ws.async_read(_buffer, [self = shared_from_this(), gen](beast::error_code ec, std::size_t) {
        if (gen != self->_generation) return;
        if (ec == websocket::error::closed) return self->Ended();
        if (ec)
          return self->Fail(ec == websocket::error::message_too_big ? "Message too big" : "Connection lost",
                            ec);
        std::string text = beast::buffers_to_string(self->_buffer.data());
        self->_buffer.consume(self->_buffer.size());
        if (!self->EmitMessage(std::move(text)))
          return self->FailText("Connection dropped", "too many messages waiting");
        self->Read(gen);
      });
    });
  }

  void SchedulePing(uint64_t gen) {
    _pingTimer->expires_after(PingPeriod);
    _pingTimer->async_wait([self = shared_from_this(), gen](beast::error_code ec) {
      if (ec || gen != self->_generation || self->_state != Open) return;
      self->DoPing();
      self->SchedulePing(gen);
    });
  }

  // Beast takes one ping at a time: one asked while another is still being written is dropped
  // (the pending one answers for both).
  void DoPing() {
    if (const WebSocketHandle d = _delegate.load()) return _tlsModule->ping(d);
    if (_state != Open || _pinging) return;
    _pinging = true;
    const uint64_t gen = _generation;
    WithStream([&](auto& ws) {
      ws.async_ping({}, [self = shared_from_this(), gen](beast::error_code) {
        if (gen == self->_generation) self->_pinging = false;
      });
    });
  }

  void DoSend(std::string text) {
    if (const WebSocketHandle d = _delegate.load()) return _tlsModule->send(d, text.c_str());
    if (_state != Open && _state != Connecting)
      return FailTextKeep(WriteError, "Send failed", "the socket is not open");
    _outbox.push_back(std::move(text));
    if (_state == Open && !_writing) Write(_generation);
  }

  void Write(uint64_t gen) {
    _writing = true;
    WithStream([&](auto& ws) {
      ws.async_write(net::buffer(_outbox.front()),
                     [self = shared_from_this(), gen](beast::error_code ec, std::size_t) {
                       if (gen != self->_generation) return;
                       self->_writing = false;
                       if (ec) return self->Fail("Send failed", ec);
                       self->_outbox.pop_front();
                       if (!self->_outbox.empty() && self->_state == Open) self->Write(gen);
                     });
    });
  }

  void DoClose() {
    if (const WebSocketHandle d = _delegate.load()) return _tlsModule->disconnect(d);
    if (_state == Connecting) {
      ++_generation;
      Teardown();
      _state = Closed;
      EmitClosed();
      return;
    }
    if (_state != Open) return;
    _state = Closing;
    uint64_t gen = _generation;
    WithStream([&](auto& ws) {
      ws.async_close(websocket::close_code::normal, [self = shared_from_this(), gen](beast::error_code) {
        if (gen != self->_generation) return;
        self->Ended();
      });
    });
  }

  void Ended() {
    ++_generation;
    Teardown();
    bool wasOpen = _state != Closed;
    _state = Closed;
    if (wasOpen) EmitClosed();
  }

  void Teardown() {
    _pingTimer->cancel();
    if (_plain || _secure) {
      beast::error_code ignored;
      Tcp().socket().close(ignored);
    }
    _connectedIndex = -1;
  }

  void Fail(const char* what, beast::error_code ec) {
    FailText(what, ec.message());
  }

  void FailText(const std::string& what, const std::string& reason) {
    bool connecting = _state == Connecting;
    if (connecting && _index + 1 < _urls.size()) return TryUrl(_index + 1);
    ++_generation;
    Teardown();
    EmitError(connecting ? ConnectionError : StreamError, what, reason);
    _state = Closed;
    EmitClosed();
  }

  void FailTextKeep(int32_t code, const std::string& what, const std::string& reason) {
    EmitError(code, what, reason);
  }

#if !MG_WEBSOCKET_TLS
  // On the io thread: the TLS module is opened here (once a process) and a socket of it takes
  // this one's URLs, protocols, proxies and listener; from then on this one only passes calls on.
  void HandOver() {
    const TlsModule* tls = TlsModule::Usable();
    if (!tls) {
      _state = Connecting;
      _index = _urls.size() - 1;
      return FailText("Connection failed", TlsModule::Get().error);
    }
    const WebSocketHandle d =
        tls->create(_trust.file ? _trust.file->c_str() : nullptr, _trust.dir ? _trust.dir->c_str() : nullptr);
    {
      std::lock_guard lock(g_proxyMutex);
      tls->setProxy(g_proxy.host.c_str(), g_proxy.port);
    }
    for (const Endpoint& e : _urls) tls->addUrl(d, e.scheme.c_str(), e.host.c_str(), e.path.c_str(), e.port);
    for (const std::string& p : _protocols) tls->addProtocol(d, p.c_str());
    if (!_ownProxy.host.empty()) tls->setSocketProxy(d, _ownProxy.host.c_str(), _ownProxy.port);
    {
      // Under the listener's lock: a Stop() on the owner's thread either sees the handle or has
      // already cleared the listener it would pass on.
      std::lock_guard lock(_mutex);
      _tlsModule = tls;
      if (_hasListener) tls->setListener(d, &_listener);
      _delegate.store(d);
    }
    tls->connect(d);
  }
#endif

  std::unique_ptr<net::io_context> _io;
  std::optional<net::executor_work_guard<net::io_context::executor_type>> _work;
  const TrustPlace _trust;
  std::thread _thread;

  // Set before the first connection, read on the io thread.
  std::vector<Endpoint> _urls;
  std::vector<std::string> _protocols;

  std::atomic<int32_t> _state{Closed};
  std::atomic<int32_t> _connectedIndex{-1};

  std::mutex _mutex;
  WebSocketListener _listener;
  bool _hasListener = false;
  std::deque<std::string> _messages;
  int32_t _errorCode = NoError;
  std::string _errorText;

  // The io thread's own.
  ProxyAddress _ownProxy;
  std::unique_ptr<PlainStream> _plain;
  std::unique_ptr<SecureStream> _secure;
  beast::flat_buffer _buffer;
  std::deque<std::string> _outbox;
  bool _writing = false;
  bool _pinging = false;
  bool _viaProxy = false;
#if MG_WEBSOCKET_TLS
  // Taken at the first wss:// URL; the streams made over it go before it.
  std::shared_ptr<ssl::context> _tls;
#endif
  // The TLS module's socket this one was handed over to (set once, on the io thread); none before.
  std::atomic<WebSocketHandle> _delegate{0};
  const TlsModule* _tlsModule = nullptr;
  std::size_t _index = 0;
  uint64_t _generation = 0;
  std::unique_ptr<net::steady_timer> _pingTimer;
};

std::mutex g_socketsMutex;
std::map<WebSocketHandle, std::shared_ptr<Socket>> g_sockets;
WebSocketHandle g_nextHandle = 1;

std::shared_ptr<Socket> Find(WebSocketHandle h) {
  std::lock_guard lock(g_socketsMutex);
  auto it = g_sockets.find(h);
  return it == g_sockets.end() ? nullptr : it->second;
}

std::string Text(const char* s) {
  return s ? std::string(s) : std::string();
}

}  // namespace

#define LF_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
WebSocketHandle Keep(std::shared_ptr<Socket> socket) {
  std::lock_guard lock(g_socketsMutex);
  WebSocketHandle h = g_nextHandle++;
  g_sockets[h] = std::move(socket);
  return h;
}
}  // namespace

LF_EXPORT WebSocketHandle LFEngynWebSocketsCreate() {
  return Keep(std::make_shared<Socket>());
}

#if MG_WEBSOCKET_TLS
// For a socket handed over: the trust store's place as its first socket found it when it was made
// (none for a variable that was not set).
LF_EXPORT WebSocketHandle LFEngynWebSocketsCreateTrusting(const char* certFile, const char* certDir) {
  TrustPlace place;
  if (certFile) place.file = certFile;
  if (certDir) place.dir = certDir;
  return Keep(std::make_shared<Socket>(std::move(place)));
}
#endif

LF_EXPORT void LFEngynWebSocketAddUrl(WebSocketHandle h, const char* scheme, const char* host,
                                      const char* path, int32_t port) {
  if (auto s = Find(h)) s->AddUrl({Text(scheme), Text(host), Text(path), port});
}
LF_EXPORT void LFEngynWebSocketAddProtocol(WebSocketHandle h, const char* protocol) {
  if (auto s = Find(h)) s->AddProtocol(Text(protocol));
}
LF_EXPORT void LFEngynWebSocketConnect(WebSocketHandle h) {
  if (auto s = Find(h)) s->Connect();
}
LF_EXPORT void LFEngynWebSocketDisconnect(WebSocketHandle h) {
  if (auto s = Find(h)) s->Disconnect();
}
LF_EXPORT void LFEngynWebSocketPing(WebSocketHandle h) {
  if (auto s = Find(h)) s->Ping();
}
// The desktop keeps its connection in the background.
LF_EXPORT void LFEngynWebSocketOnWillGoBackground(WebSocketHandle) {}
LF_EXPORT void LFEngynWebSocketOnWasOnBackground(WebSocketHandle) {}
LF_EXPORT void LFEngynWebSocketUpdate(WebSocketHandle) {}
LF_EXPORT void LFEngynWebSocketSend(WebSocketHandle h, const char* text) {
  if (auto s = Find(h)) s->Send(Text(text));
}
LF_EXPORT int32_t LFEngynWebSocketGetState(WebSocketHandle h) {
  auto s = Find(h);
  return s ? s->GetState() : Closed;
}
LF_EXPORT int32_t LFEngynWebSocketIsConnected(WebSocketHandle h) {
  return LFEngynWebSocketGetState(h) == Open;
}
LF_EXPORT int32_t LFEngynWebSocketIsConnecting(WebSocketHandle h) {
  return LFEngynWebSocketGetState(h) == Connecting;
}
LF_EXPORT int32_t LFEngynWebSocketInStandby(WebSocketHandle) {
  return 0;
}
LF_EXPORT int32_t LFEngynWebSocketGetConnectedUrlIndex(WebSocketHandle h) {
  auto s = Find(h);
  return s ? s->ConnectedIndex() : -1;
}
LF_EXPORT int32_t LFEngynWebSocketGetMessageLength(WebSocketHandle h) {
  auto s = Find(h);
  return s ? s->MessageLength() : 0;
}
LF_EXPORT int32_t LFEngynWebSocketGetMessage(WebSocketHandle h, uint8_t* buffer) {
  if (auto s = Find(h)) s->TakeMessage(buffer);
  return 1;
}
LF_EXPORT int32_t LFEngynWebSocketGetErrorCode(WebSocketHandle h) {
  auto s = Find(h);
  return s ? s->ErrorCodeNow() : 0;
}
LF_EXPORT int32_t LFEngynWebSocketGetErrorLenght(WebSocketHandle h) {
  auto s = Find(h);
  return s ? s->ErrorLength() : 0;
}
LF_EXPORT int32_t LFEngynWebSocketGetError(WebSocketHandle h, uint8_t* buffer) {
  if (auto s = Find(h)) s->TakeError(buffer);
  return 1;
}
LF_EXPORT uintptr_t LFEngynWebSocketDestroy(WebSocketHandle h) {
  std::shared_ptr<Socket> s;
  {
    std::lock_guard lock(g_socketsMutex);
    auto it = g_sockets.find(h);
    if (it == g_sockets.end()) return 0;
    s = std::move(it->second);
    g_sockets.erase(it);
  }
  s->Stop();
  return 0;
}
LF_EXPORT void LFEngynWebSocketSetProxy(const char* host, int32_t port) {
  std::lock_guard lock(g_proxyMutex);
  g_proxy = {Text(host), port};
#if !MG_WEBSOCKET_TLS
  if (const TlsModule* tls = TlsModule::IfOpened()) tls->setProxy(g_proxy.host.c_str(), port);
#endif
}
LF_EXPORT void LFEngynWebSocketSetVerbose(int32_t) {}
LF_EXPORT void LFEngynWebSocketSetStandbyTimeout(WebSocketHandle, int32_t) {}
LF_EXPORT void LFEngynWebSocketSetListener(WebSocketHandle h, const WebSocketListener* listener) {
  if (auto s = Find(h)) s->SetListener(listener);
}
LF_EXPORT void LFEngynWebSocketSetSocketProxy(WebSocketHandle h, const char* host, int32_t port) {
  if (auto s = Find(h)) s->SetProxy({Text(host), port});
}
