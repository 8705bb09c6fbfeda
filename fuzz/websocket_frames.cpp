// The bytes as a server's stream after a good handshake: into the WebSocket module's read path
// and on through the dispatcher, until the client reads the connection closed.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

#include "framework/connection/ManagedWebSocketClient.hpp"

namespace {
namespace beast = boost::beast;
namespace net = boost::asio;
using tcp = net::ip::tcp;

// Registered below both as the client's delegate and as its receiver. The polling loop ends on
// closed, which OnClientDisconnected alone sets.
struct Sink final : Lanternfold::Network::INetworkClientDelegate,
                    Lanternfold::Network::INetworkMessageReceiver {
  bool closed = false;
  void OnClientConnected() override {}
  void OnClientDisconnected() override { closed = true; }
  void OnMessageReceived(const Lanternfold::Network::NetworkMessageData&) override {}
  void OnNetworkError(const Lanternfold::Base::Error&) override {}
  void OnMessageReceived(const Lanternfold::Network::NetworkMessageData&,
                         Lanternfold::IO::IReader& r) override {
    // Reading the string makes the payload pass through the reader as well; the result is dropped.
    r.ReadString();
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  net::io_context io;
  // Port 0 lets the system pick a free port, which the client's address takes from local_endpoint.
  tcp::acceptor acceptor(io, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::thread server([&] {
    beast::error_code ec;
    tcp::socket socket(io);
    acceptor.accept(socket, ec);
    if (ec) return;
    beast::websocket::stream<tcp::socket> ws(std::move(socket));
    ws.set_option(beast::websocket::stream_base::decorator([](beast::websocket::response_type& res) {
      // Names the same subprotocol that the client offers.
      res.set(beast::http::field::sec_websocket_protocol, "wamp.2.json");
    }));
    ws.accept(ec);
    if (ec) return;
    // Written beneath the WebSocket stream, so Beast adds no framing and the input itself supplies
    // the frame headers.
    net::write(ws.next_layer(), net::buffer(bytes), ec);
    // Closing only the sending side gives the client an end of stream even after a truncated
    // frame, while this side can still read.
    ws.next_layer().shutdown(tcp::socket::shutdown_send, ec);
    // Drains what the client sends until it closes or fails; closing a socket with unread data
    // could reset the connection and lose input still in transit.
    char sink[4096];
    while (!ec) ws.next_layer().read_some(net::buffer(sink), ec);
  });
  {
    // Declared before the client, so it outlives the client that holds its address.
    Sink sink;
    Lanternfold::WebSockets::ManagedWebSocketClient client(
        {"ws://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()) + "/"},
        std::vector<std::string>{"wamp.2.json"}, nullptr);
    client.AddDelegate(&sink);
    client.RegisterReceiver(&sink);
    client.Connect();
    while (!sink.closed) {
      client.Dispatcher().Update();
      std::this_thread::yield();
    }
    client.Dispose();
  }
  // Joined after the client's scope has ended, because the server's read loop waits for the
  // client's end to close.
  server.join();
  return 0;
}
