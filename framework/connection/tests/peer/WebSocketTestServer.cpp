/*
 * Runs a loopback WebSocket server and a CONNECT proxy on background threads, and makes the
 * certificate the TLS variant presents. One thread accepts and starts a worker per connection,
 * which does the TLS handshake if asked, reads the upgrade request and then either echoes or hands
 * the socket to a script. A watchdog thread shuts down sockets whose upgrade is late. The
 * connection tables, the logs and the wake-ups are shared under one mutex, while a scripted
 * connection's own state belongs to its worker alone. Shutdown runs in a fixed order: the
 * acceptor's thread ends first, then the open sockets are shut down, then the workers and the
 * watchdog are joined.
 */
#include "framework/connection/tests/peer/WebSocketTestServer.hpp"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

namespace ConnectionTests {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
namespace ssl = net::ssl;

namespace {
struct Fixture {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  std::string file;
  Fixture() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // The version field counts from zero, so 2 means X.509 v3, which the extension added below
    // requires.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago, so a clock slightly behind still accepts it, until 7 * 24 * 3600 =
    // 604800 seconds from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7 * 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer equal to subject, together with signing by its own key below, makes the certificate
    // self-signed, so a client can trust it directly as a root.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* san = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "DNS:localhost");
    // Adds a copy at the end of the list (-1), which is why the extension is freed here
    // afterwards.
    X509_add_ext(cert, san, -1);
    X509_EXTENSION_free(san);
    // Signing comes last because the signature covers every field set above; a later change would
    // invalidate it.
    X509_sign(cert, key, EVP_sha256());
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file. Only the certificate is written, not the key.
    file = (std::filesystem::temp_directory_path() / ("ws-fixture-" + std::to_string(::getpid()) + ".pem"))
               .string();
    FILE* f = std::fopen(file.c_str(), "w");
    PEM_write_X509(f, cert);
    std::fclose(f);
  }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};
// Built on the first call, and only once even when threads race for it; the destructor removes the
// PEM file at normal exit.
Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// Ends a blocking accept loop: the flag first, then a connection that wakes the accept (and a
// connection being served reads its end).
void StopAccepting(net::io_context& io, tcp::acceptor& acceptor, std::atomic<bool>& stopping,
                   std::thread& thread) {
  stopping = true;
  beast::error_code ec;
  tcp::socket poke(io);
  poke.connect(acceptor.local_endpoint(), ec);
  poke.close(ec);
  thread.join();
}
}  // namespace

const std::string& FixtureCertificateFile() {
  return TheFixture().file;
}

struct WebSocketTestServer::Impl {
  explicit Impl(uint16_t port) {
    const tcp::endpoint at(net::ip::make_address("127.0.0.1"), port);
    acceptor.open(at.protocol());
    // Has to be set between open and bind to have an effect. It lets a given port be bound again
    // while connections of an earlier server still linger.
    acceptor.set_option(net::socket_base::reuse_address(true));
    acceptor.bind(at);
    // Listening already in the constructor means the port is known, and clients can queue in the
    // backlog, before the accept thread runs.
    acceptor.listen(net::socket_base::max_listen_connections);
  }

  using Clock = std::chrono::steady_clock;

  // Serves blocking calls only and is never run; the asynchronous work of a scripted connection
  // goes through that connection's own io_context.
  net::io_context io;
  tcp::acceptor acceptor{io};
  // The protocol, the script and the TLS settings are filled in before the accept thread starts
  // and not changed afterwards, so the threads read them without the mutex.
  std::optional<std::string> protocol;
  std::shared_ptr<IPeerScript> script;
  mutable std::mutex mutex;
  std::vector<std::string> frames;
  std::string offered;
  std::atomic<bool> stopping{false};
  std::thread thread;
  std::atomic<int> upgradeTimeoutMs{DefaultUpgradeTimeoutMs};
  std::atomic<int> pings{0};

  // The connections' threads and sockets, under `mutex`. A socket leaves `open` before its owner
  // closes it, so a shutdown from another thread always meets the right one.
  std::map<int, std::thread> workers;
  // Workers that have nothing left to do but return. They are joined at a later accept, or by
  // Stop.
  std::vector<int> finished;
  std::map<int, int> open;                                     // connection: native socket
  std::map<int, std::pair<int, Clock::time_point>> upgrading;  // connection: socket, deadline
  std::condition_variable watch;
  std::thread watchdog;
  int connections = 0;

  void Log(std::string f) {
    std::lock_guard lock(mutex);
    frames.push_back(std::move(f));
  }

  bool tls = false;
  ssl::context tlsContext{ssl::context::tls_server};

  // Ends a connection's entry before its socket is closed.
  struct Entry {
    Impl& impl;
    int connection;
    // Erasing a missing key does nothing, so the nested entries of one connection may each run
    // this.
    ~Entry() {
      std::lock_guard lock(impl.mutex);
      impl.open.erase(connection);
      impl.upgrading.erase(connection);
    }
  };

  // The served scripted connections' wake-ups, under `mutex`.
  std::map<int, std::function<void()>> wakers;
  // The stored function only posts to the connection's loop, so holding the mutex here cannot lead
  // back into the script. A connection that is not being served is ignored.
  void Wake(int connection) {
    std::lock_guard lock(mutex);
    if (auto it = wakers.find(connection); it != wakers.end()) it->second();
  }

  void Upgraded(int connection) {
    std::lock_guard lock(mutex);
    upgrading.erase(connection);
  }

  // Closes the connections whose upgrade is late.
  void Watch() {
    std::unique_lock lock(mutex);
    while (!stopping) {
      auto next = Clock::time_point::max();
      const auto now = Clock::now();
      for (auto it = upgrading.begin(); it != upgrading.end();) {
        if (it->second.second <= now) {
          ::shutdown(it->second.first, SHUT_RDWR);
          // Dropped at once, or its past deadline would be handled again on the next pass. The
          // socket is only shut down, not closed: the descriptor still belongs to the worker,
          // whose read now fails.
          it = upgrading.erase(it);
        } else {
          next = std::min(next, it->second.second);
          ++it;
        }
      }
      // With no upgrade pending, it sleeps until a new connection or Stop notifies. Otherwise it
      // sleeps to the earliest deadline: with upgrades due at 10 s and 13 s it wakes at 10 s, cuts
      // the first and waits on for 13 s.
      if (next == Clock::time_point::max())
        watch.wait(lock);
      else
        watch.wait_until(lock, next);
    }
  }

  void Connection(int connection, tcp::socket accepted) {
    // The connection's own loop: a script's later frames wait on its timer beside the read.
    net::io_context own;
    try {
      tcp::socket socket(own);
      // Moves the descriptor from the acceptor's context to this connection's loop. Its number
      // stays the same, so the entries in `open` and `upgrading` remain right.
      socket.assign(tcp::v4(), accepted.release());
      // A script's answer and the frames after it go out at once, not held for the client's ACK.
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      if (!tls) {
        Serve(connection, websocket::stream<tcp::socket>(std::move(socket)), own);
      } else {
        websocket::stream<ssl::stream<tcp::socket>> ws(std::move(socket), tlsContext);
        // Declared after the stream so that it is destroyed first, which takes the socket out of
        // `open` before it closes. The upgrade deadline has run since the accept, so it also
        // bounds a stalled TLS handshake.
        Entry entry{*this, connection};
        ws.next_layer().handshake(ssl::stream_base::server);
        Serve(connection, std::move(ws), own);
      }
    } catch (const std::exception&) {
      // A client that did not trust the certificate, or was cut.
    }
    { Entry entry{*this, connection}; }
    // Reached also when the upgrade failed, so a script can get Closed for a connection it never
    // saw Opened. Called without the mutex, since a script may call Wake, which locks it.
    if (script) script->Closed(connection);
    std::lock_guard lock(mutex);
    finished.push_back(connection);
  }

  // A script's connection, served on its own loop: one read outstanding, the writes queued one
  // after another, and a timer for the script's next later frame.
  template <class Stream>
  class Scripted {
   public:
    // Everything here but the waker runs on the one thread that runs `io`, so the queue and the
    // flags need no lock.
    Scripted(Impl& impl, int connection, Stream& ws, net::io_context& io)
        : _impl(impl), _connection(connection), _ws(ws), _io(io), _timer(io) {}
    ~Scripted() {
      std::lock_guard lock(_impl.mutex);
      _impl.wakers.erase(_connection);
    }
    Scripted(const Scripted&) = delete;
    Scripted& operator=(const Scripted&) = delete;

    // The waker is registered before the first Arm: a frame queued earlier is found by that Arm,
    // and one queued later posts another.
    void Start() {
      {
        std::lock_guard lock(_impl.mutex);
        _impl.wakers[_connection] = [this] {
          net::post(_io, [this] {
            if (!_ended) Arm();
          });
        };
      }
      Read();
      Arm();
    }

   private:
    void Read() {
      _in.clear();
      _ws.async_read(_in, [this](beast::error_code ec, size_t) {
        // Only a close the client began is logged; the end of a close started by Pump is not.
        if (ec == websocket::error::closed && !_closing)
          _impl.Log("closed " + std::to_string(_ws.reason().code));
        if (ec) return End();
        Send(_impl.script->Answer(_connection, beast::buffers_to_string(_in.data())));
        // Send can end the connection at once, when a Cut is first in the queue; no further read
        // may start then.
        if (_ended) return;
        Read();
        Arm();
      });
    }

    void Arm() {
      const auto next = _impl.script->NextDue(_connection);
      if (!next) {
        _timer.cancel();
        return;
      }
      // Setting a new expiry cancels the wait before it, whose handler then sees an error and
      // returns, so Arm can be called as often as needed.
      _timer.expires_at(*next);
      _timer.async_wait([this](beast::error_code ec) {
        if (ec || _ended) return;
        Send(_impl.script->Due(_connection, Clock::now()));
        if (!_ended) Arm();
      });
    }

    void Send(std::vector<PeerReply> replies) {
      for (PeerReply& reply : replies) _queue.push_back(std::move(reply));
      Pump();
    }

    // Starts at most one write and is called again when it completes, which keeps the order. For
    // the replies Text, Cut the text is written first, its handler pops it, and only then is the
    // socket dropped.
    void Pump() {
      if (_writing || _queue.empty() || _ended || _closing) return;
      if (_queue.front().kind == PeerReply::Kind::Cut) return End();
      _writing = true;
      if (_queue.front().kind == PeerReply::Kind::Close) {
        // Stays set, so nothing is sent after the close frame; replies still queued behind it are
        // discarded when the close completes.
        _closing = true;
        _ws.async_close(websocket::close_reason(_queue.front().code), [this](beast::error_code) {
          _writing = false;
          _queue.clear();
        });
        return;
      }
      _ws.text(true);
      // The buffer points into the queue's front element, so that element is popped only on
      // completion. Appending to a deque meanwhile does not move it.
      _ws.async_write(net::buffer(_queue.front().text), [this](beast::error_code ec, size_t) {
        _writing = false;
        if (ec) return End();
        _queue.pop_front();
        Pump();
      });
    }

    // The shutdown makes the outstanding read fail, and its handler's second call to End returns
    // at once. With the timer cancelled too, the loop runs out of work and `own.run()` returns.
    void End() {
      if (_ended) return;
      _ended = true;
      _timer.cancel();
      beast::error_code ignored;
      beast::get_lowest_layer(_ws).shutdown(tcp::socket::shutdown_both, ignored);
    }

    Impl& _impl;
    int _connection;
    Stream& _ws;
    net::io_context& _io;
    net::steady_timer _timer;
    beast::flat_buffer _in;
    std::deque<PeerReply> _queue;
    bool _writing = false;
    bool _closing = false;
    bool _ended = false;
  };

  template <class Stream>
  void Serve(int connection, Stream ws, net::io_context& own) {
    // A local dies before the parameter `ws`, so the entry is gone before the socket closes.
    Entry entry{*this, connection};
    try {
      beast::http::request<beast::http::string_body> req;
      beast::flat_buffer buffer;
      // The upgrade request is read separately, not by accept itself, so that the offered
      // subprotocol can be recorded; without the header it is an empty string.
      beast::http::read(ws.next_layer(), buffer, req);
      {
        std::lock_guard lock(mutex);
        offered = std::string(req[beast::http::field::sec_websocket_protocol]);
      }
      ws.set_option(websocket::stream_base::decorator([this](websocket::response_type& res) {
        if (protocol) res.set(beast::http::field::sec_websocket_protocol, *protocol);
      }));
      // 8 << 20 is 8388608 bytes; a longer message makes the read fail, which ends the connection.
      ws.read_message_max(8u << 20);
      ws.accept(req);
      Upgraded(connection);
      // Called from within reads, so pings are counted only while a read is in progress.
      ws.control_callback([this](websocket::frame_type kind, beast::string_view) {
        if (kind == websocket::frame_type::ping) ++pings;
      });
      if (script) {
        // The script's session has to exist before the first frame or due time is asked of it.
        script->Opened(connection);
        Scripted<Stream> served(*this, connection, ws, own);
        served.Start();
        own.run();
        return;
      }
      for (;;) {
        beast::flat_buffer in;
        beast::error_code ec;
        ws.read(in, ec);
        if (ec == websocket::error::closed) {
          Log("closed " + std::to_string(ws.reason().code));
          return;
        }
        if (ec) return;
        std::string text = beast::buffers_to_string(in.data());
        Log(text);
        // "close:4001" leaves "4001" after its 6 characters and closes with code 4001. Text that
        // is not a number throws, and the catch below ends the connection.
        if (text.starts_with("close:")) {
          ws.close(websocket::close_reason(static_cast<uint16_t>(std::stoi(text.substr(6)))));
          beast::flat_buffer rest;
          beast::error_code ec;
          ws.read(rest, ec);
          return;
        }
        if (text == "cut") {
          beast::get_lowest_layer(ws).shutdown(tcp::socket::shutdown_both, ec);
          return;
        }
        ws.text(true);
        // "big:70000" is answered with 70000 times 'x'.
        if (text.starts_with("big:")) {
          ws.write(net::buffer(std::string(std::stoul(text.substr(4)), 'x')));
          continue;
        }
        ws.write(in.data());
      }
    } catch (const std::exception&) {
      // The client went away, or its upgrade came too late.
    }
  }

  void Run() {
    watchdog = std::thread([this] { Watch(); });
    while (!stopping) {
      beast::error_code ec;
      tcp::socket socket(io);
      acceptor.accept(socket, ec);
      if (stopping) return;
      if (ec) continue;
      // Held to the end of the pass, so a worker that ends at once cannot report itself finished
      // before it is in `workers`.
      std::lock_guard lock(mutex);
      // Threads that have ended are joined, not kept.
      for (int done : finished) {
        auto it = workers.find(done);
        if (it != workers.end()) {
          // Joining under the mutex cannot deadlock: a worker lists itself as finished in its last
          // locked section and does not take the mutex again.
          it->second.join();
          workers.erase(it);
        }
      }
      finished.clear();
      if (static_cast<int>(open.size()) >= MaxConnections) continue;  // closed as it goes
      const int connection = ++connections;
      const int fd = socket.native_handle();
      open[connection] = fd;
      upgrading[connection] = {fd, Clock::now() + std::chrono::milliseconds(upgradeTimeoutMs.load())};
      watch.notify_all();
      workers.emplace(connection, std::thread([this, connection, socket = std::move(socket)]() mutable {
                        Connection(connection, std::move(socket));
                      }));
    }
  }

  // After the acceptor's thread has ended: every connection is cut and waited for.
  void Stop() {
    std::map<int, std::thread> left;
    {
      std::lock_guard lock(mutex);
      // Unblocks workers waiting in a read or write; they still close their own sockets.
      for (const auto& [connection, fd] : open) ::shutdown(fd, SHUT_RDWR);
      // Moved out so that the joins happen without the mutex, which each worker needs in order to
      // finish.
      left = std::move(workers);
      workers.clear();
    }
    // `stopping` was set before the mutex was taken above, so the watchdog is either waiting and
    // gets this, or sees the flag on its next check.
    watch.notify_all();
    for (auto& [connection, worker] : left) worker.join();
    if (watchdog.joinable()) watchdog.join();
  }
};

WebSocketTestServer::WebSocketTestServer(std::shared_ptr<IPeerScript> script,
                                         std::optional<std::string> protocol, uint16_t port)
    : _impl(std::make_unique<Impl>(port)) {
  _impl->protocol = std::move(protocol);
  _impl->script = std::move(script);
  // Set before the accept thread starts, so a wake-up is possible from the first connection on.
  if (_impl->script) _impl->script->SetWake([impl = _impl.get()](int connection) { impl->Wake(connection); });
  _impl->thread = std::thread([this] { _impl->Run(); });
}

WebSocketTestServer::WebSocketTestServer(std::optional<std::string> protocol, bool tls)
    : _impl(std::make_unique<Impl>(0)) {
  _impl->protocol = std::move(protocol);
  _impl->tls = tls;
  if (tls) {
    // The context takes its own references to the certificate and the key; the fixture keeps and
    // frees its own.
    SSL_CTX_use_certificate(_impl->tlsContext.native_handle(), TheFixture().cert);
    SSL_CTX_use_PrivateKey(_impl->tlsContext.native_handle(), TheFixture().key);
  }
  _impl->thread = std::thread([this] { _impl->Run(); });
}

WebSocketTestServer::~WebSocketTestServer() {
  // The callback holds a bare pointer to the Impl, so it is withdrawn before anything is torn
  // down.
  if (_impl->script) _impl->script->SetWake(nullptr);
  StopAccepting(_impl->io, _impl->acceptor, _impl->stopping, _impl->thread);
  _impl->Stop();
}

uint16_t WebSocketTestServer::Port() const {
  return _impl->acceptor.local_endpoint().port();
}

std::vector<std::string> WebSocketTestServer::Frames() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->frames;
}

std::string WebSocketTestServer::Offered() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->offered;
}

void WebSocketTestServer::SetUpgradeTimeout(int milliseconds) {
  // Read once at each accept, so connections already waiting keep the deadline they were given.
  _impl->upgradeTimeoutMs = milliseconds;
}

int WebSocketTestServer::Pings() const {
  return _impl->pings.load();
}

int WebSocketTestServer::OpenConnections() const {
  std::lock_guard lock(_impl->mutex);
  // Counts from the accept on, so connections still in their TLS handshake or upgrade are
  // included.
  return static_cast<int>(_impl->open.size());
}

struct ConnectProxy::Impl {
  net::io_context io;
  tcp::acceptor acceptor{io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)};
  mutable std::mutex mutex;
  std::vector<std::string> lines;
  std::atomic<bool> stopping{false};
  std::thread thread;

  // Copies one direction until it ends, then closes only the sending half of `to`: the receiver
  // sees the end of the stream while the other direction goes on.
  static void Pipe(tcp::socket& from, tcp::socket& to) {
    char data[4096];
    beast::error_code ec;
    for (;;) {
      std::size_t n = from.read_some(net::buffer(data), ec);
      if (ec) break;
      net::write(to, net::buffer(data, n), ec);
      if (ec) break;
    }
    to.shutdown(tcp::socket::shutdown_send, ec);
  }

  // Serves one tunnel at a time; a further client waits in the backlog until both directions of
  // the current one have ended.
  void Run() {
    while (!stopping) {
      beast::error_code ec;
      tcp::socket client(io);
      acceptor.accept(client, ec);
      if (ec || stopping) return;
      std::string head;
      net::read_until(client, net::dynamic_buffer(head), "\r\n\r\n", ec);
      if (ec) continue;
      std::string line = head.substr(0, head.find("\r\n"));
      {
        std::lock_guard lock(mutex);
        lines.push_back(line);
      }
      // "CONNECT " is 8 characters. For "CONNECT a.test:443 HTTP/1.1" the last space is at 18, so
      // 18 - 8 = 10 characters give "a.test:443", and the part after the last colon is the port.
      std::string target = line.substr(8, line.rfind(' ') - 8);
      std::size_t colon = target.rfind(':');
      tcp::socket server(io);
      // Every asked host is this machine: the test names hosts a direct connection cannot reach.
      server.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"),
                                   static_cast<uint16_t>(std::stoi(target.substr(colon + 1)))),
                     ec);
      if (ec) continue;
      net::write(client, net::buffer(std::string("HTTP/1.1 200 Connection established\r\n\r\n")), ec);
      // The way back needs its own thread because Pipe blocks. It refers to both sockets, so it is
      // joined before they go out of scope.
      std::thread back([&] { Pipe(server, client); });
      Pipe(client, server);
      back.join();
    }
  }
};

ConnectProxy::ConnectProxy() : _impl(std::make_unique<Impl>()) {
  _impl->thread = std::thread([this] { _impl->Run(); });
}

ConnectProxy::~ConnectProxy() {
  StopAccepting(_impl->io, _impl->acceptor, _impl->stopping, _impl->thread);
}

uint16_t ConnectProxy::Port() const {
  return _impl->acceptor.local_endpoint().port();
}

std::vector<std::string> ConnectProxy::Lines() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->lines;
}

uint16_t ClosedPort() {
  net::io_context io;
  tcp::acceptor a(io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
  // Port 0 lets the system pick a free port; it has to be read while the acceptor is still open.
  uint16_t port = a.local_endpoint().port();
  a.close();
  return port;
}

}  // namespace ConnectionTests
