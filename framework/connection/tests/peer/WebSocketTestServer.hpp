#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ConnectionTests {

// What a script answers to one received frame, in order.
struct PeerReply {
  enum class Kind { Text, Cut, Close };
  Kind kind = Kind::Text;
  std::string text;
  uint16_t code = 1000;
};

// Answers the frames of the server's connections, each named by its number; called from the
// connections' threads at once.
class IPeerScript {
 public:
  virtual ~IPeerScript() = default;
  // A client connected: a new session starts.
  virtual void Opened(int connection) = 0;
  virtual std::vector<PeerReply> Answer(int connection, const std::string& frame) = 0;
  // The connection ended, however.
  virtual void Closed(int connection) = 0;
  // Frames the script sends of itself, not as an answer: the time the next one falls due (none:
  // nothing waits), asked after every answer and every send; and those due by `now`.
  virtual std::optional<std::chrono::steady_clock::time_point> NextDue(int /*connection*/) {
    return std::nullopt;
  }
  virtual std::vector<PeerReply> Due(int /*connection*/, std::chrono::steady_clock::time_point /*now*/) {
    return {};
  }
  // Given by the server (none once it stops): asks it to take a connection's due time again now,
  // for a frame that another connection's answer queued for it. Never called back inside.
  virtual void SetWake(std::function<void(int connection)> /*wake*/) {}
};

// A WebSocket server on 127.0.0.1 (ephemeral port), each connection on a thread of its own (at
// most MaxConnections open; more are closed at once), the upgrade request read within the upgrade
// time-out (else the connection is closed). It echoes text frames; a text "close:<code>" closes
// with that code, "big:<n>" answers with a frame of n bytes, "cut" drops the socket without a close
// frame. Every received frame is logged, and a client's close as "closed <code>". With a script,
// the script answers instead of the echo, and its later frames go out when they fall due.
class WebSocketTestServer {
 public:
  static constexpr int MaxConnections = 256;
  static constexpr int DefaultUpgradeTimeoutMs = 10 * 1000;

  // `protocol`: the subprotocol it selects; none selects nothing.
  explicit WebSocketTestServer(std::optional<std::string> protocol = std::string("wamp.2.json"),
                               bool tls = false);
  // `port` 0 takes an ephemeral one; a given one is reused at once after a previous server.
  explicit WebSocketTestServer(std::shared_ptr<IPeerScript> script,
                               std::optional<std::string> protocol = std::string("wamp.2.json"),
                               uint16_t port = 0);
  ~WebSocketTestServer();
  WebSocketTestServer(const WebSocketTestServer&) = delete;
  WebSocketTestServer& operator=(const WebSocketTestServer&) = delete;

  uint16_t Port() const;
  std::string Url() const { return "ws://127.0.0.1:" + std::to_string(Port()) + "/ws"; }
  // With TLS: the certificate is the fixture's, for "localhost" only.
  std::string SecureUrl(const std::string& host = "localhost") const {
    return "wss://" + host + ":" + std::to_string(Port()) + "/ws";
  }
  std::vector<std::string> Frames() const;
  // Connections whose upgrade has not come yet are closed this long after they were accepted.
  void SetUpgradeTimeout(int milliseconds);
  // Connections open now.
  int OpenConnections() const;
  // The pings read, over every connection.
  int Pings() const;
  // The subprotocol header the last handshake offered.
  std::string Offered() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// An HTTP CONNECT proxy on 127.0.0.1 that tunnels to the asked port of 127.0.0.1, whatever the
// host, and logs the CONNECT lines.
class ConnectProxy {
 public:
  ConnectProxy();
  ~ConnectProxy();
  uint16_t Port() const;
  std::vector<std::string> Lines() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// A self-signed certificate for "localhost", made once per run; its PEM file is what a client trusts.
const std::string& FixtureCertificateFile();

// A port on 127.0.0.1 nothing listens on.
uint16_t ClosedPort();

}  // namespace ConnectionTests
