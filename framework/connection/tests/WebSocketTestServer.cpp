/*
 * Provides blocking local peers for socket tests: an echo server steered by the texts it receives,
 * and an HTTP CONNECT proxy that tunnels to this machine. Each binds a loopback port chosen by the
 * system and runs its loop on a thread of its own, one connection at a time. What that thread
 * records is read by the test under a mutex. The destructors set a stop flag, connect once to
 * release the waiting accept, and join the thread before the members go.
 */
#include "WebSocketTestServer.hpp"

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <thread>

namespace ConnectionTests {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// The loop thread writes frames and offered while the test reads them, so both need the mutex.
// protocol needs none, as it is set before the thread starts and stays unchanged.
struct WebSocketTestServer::Impl {
  net::io_context io;
  tcp::acceptor acceptor{io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)};
  std::optional<std::string> protocol;
  mutable std::mutex mutex;
  std::vector<std::string> frames;
  std::string offered;
  std::atomic<bool> stopping{false};
  std::thread thread;

  void Log(std::string f) {
    std::lock_guard lock(mutex);
    frames.push_back(std::move(f));
  }

  // Runs one connection to its end. An exception from a read, a write or a number that cannot be
  // parsed ends this connection alone, and Run accepts the next.
  void Serve(tcp::socket socket) {
    try {
      websocket::stream<tcp::socket> ws(std::move(socket));
      beast::http::request<beast::http::string_body> req;
      beast::flat_buffer buffer;
      // Reading the upgrade request here gives access to the offered subprotocols; accept must
      // then be handed this request, as it is no longer on the wire.
      beast::http::read(ws.next_layer(), buffer, req);
      {
        std::lock_guard lock(mutex);
        offered = std::string(req[beast::http::field::sec_websocket_protocol]);
      }
      // Without a protocol the answer carries no subprotocol header; otherwise the set one is sent
      // whether or not the client offered it.
      ws.set_option(websocket::stream_base::decorator([this](websocket::response_type& res) {
        if (protocol) res.set(beast::http::field::sec_websocket_protocol, *protocol);
      }));
      ws.read_message_max(8u << 20);
      ws.accept(req);
      for (;;) {
        beast::flat_buffer in;
        ws.read(in);
        std::string text = beast::buffers_to_string(in.data());
        Log(text);
        // "close:4001" closes with code 4001, as the number starts after the 6 characters of the
        // prefix.
        if (text.starts_with("close:")) {
          ws.close(websocket::close_reason(static_cast<uint16_t>(std::stoi(text.substr(6)))));
          beast::flat_buffer rest;
          beast::error_code ec;
          ws.read(rest, ec);
          return;
        }
        if (text == "cut") {
          // Closes the TCP socket underneath without a close frame, so the client sees the
          // connection drop.
          ws.next_layer().close();
          return;
        }
        ws.text(true);
        if (text.starts_with("big:")) {
          ws.write(net::buffer(std::string(std::stoul(text.substr(4)), 'x')));
          continue;
        }
        ws.write(in.data());
      }
    } catch (const std::exception&) {
      // The client went away: the next connection is served.
    }
  }

  void Run() {
    while (!stopping) {
      beast::error_code ec;
      tcp::socket socket(io);
      acceptor.accept(socket, ec);
      if (ec || stopping) return;
      Serve(std::move(socket));
    }
  }
};

WebSocketTestServer::WebSocketTestServer(std::optional<std::string> protocol)
    : _impl(std::make_unique<Impl>()) {
  _impl->protocol = std::move(protocol);
  _impl->thread = std::thread([this] { _impl->Run(); });
}

WebSocketTestServer::~WebSocketTestServer() {
  // Set before the connect below: the woken accept has to find the flag, or the loop could wait
  // for another connection and the join would hang.
  _impl->stopping = true;
  beast::error_code ec;
  // Wakes the accept (and a connection being served reads its end).
  tcp::socket poke(_impl->io);
  poke.connect(_impl->acceptor.local_endpoint(), ec);
  poke.close(ec);
  _impl->thread.join();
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

struct ConnectProxy::Impl {
  net::io_context io;
  tcp::acceptor acceptor{io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)};
  mutable std::mutex mutex;
  std::vector<std::string> lines;
  std::atomic<bool> stopping{false};
  std::thread thread;

  // Copies until a read or write fails, end of stream included, then shuts down the sending side
  // alone so that the other direction can still finish.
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
      // The method and its space take 8 characters, and the last space precedes the version. In
      // "CONNECT a.test:81 HTTP/1.1" that space is at 17, so the 9 characters from 8 on are
      // "a.test:81".
      std::string target = line.substr(8, line.rfind(' ') - 8);
      std::size_t colon = target.rfind(':');
      tcp::socket server(io);
      // Every asked host is this machine: the test names hosts a direct connection cannot reach.
      server.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"),
                                   static_cast<uint16_t>(std::stoi(target.substr(colon + 1)))),
                     ec);
      if (ec) continue;
      net::write(client, net::buffer(std::string("HTTP/1.1 200 Connection established\r\n\r\n")), ec);
      // Both pipes block, so one direction needs its own thread. It refers to the sockets of this
      // round and is joined before they go out of scope.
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
  _impl->stopping = true;
  beast::error_code ec;
  tcp::socket poke(_impl->io);
  poke.connect(_impl->acceptor.local_endpoint(), ec);
  poke.close(ec);
  _impl->thread.join();
}

uint16_t ConnectProxy::Port() const {
  return _impl->acceptor.local_endpoint().port();
}

std::vector<std::string> ConnectProxy::Lines() const {
  std::lock_guard lock(_impl->mutex);
  return _impl->lines;
}

// Binds a free port chosen by the system and releases it, so a connect is refused as long as
// nothing else takes that port.
uint16_t ClosedPort() {
  net::io_context io;
  tcp::acceptor a(io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
  uint16_t port = a.local_endpoint().port();
  a.close();
  return port;
}

}  // namespace ConnectionTests
