#pragma once
#include <openssl/ssl.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engyn::Testing {

struct HttpExchange {
  std::string method, target;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  int connection = 0;  // which accepted connection carried it
  std::string Header(std::string_view name) const;
};

struct HttpReply {
  int status = 200;
  std::string reason = "OK";
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  bool neverAnswer = false;     // hold the connection open without a word
  bool chunked = false;         // send the body in chunks with no declared length
  bool dropConnection = false;  // close the connection without a word
  std::string raw{};            // when set, these bytes go out as the whole answer, then a close
};

// What one server takes before it refuses: a refused request is answered with its status (400 a
// request that does not read, 413 a body over `maxBody`, 431 a head over `maxHead`, 503 past
// `maxConnections` open or `maxBuffered` body bytes held across connections) and its connection
// closed. A connection idle for `idleTimeout`, or a request not whole within `requestTimeout` of
// its first byte, is closed.
struct HttpLimits {
  size_t maxHead = 64 * 1024;
  size_t maxBody = 16 * 1024 * 1024;
  size_t maxBuffered = 64 * 1024 * 1024;
  int maxConnections = 128;
  int idleTimeoutMs = 60 * 1000;
  int requestTimeoutMs = 10 * 1000;
  // The exchanges kept for Seen() (the last ones); 0 keeps none.
  size_t seenKept = 256;
};

// A small HTTP/1.1 server (tests and the local back end only) on 127.0.0.1 and an ephemeral port, one thread
// per connection, keep-alive (`Connection: close` honoured), optionally over TLS. Stops and joins in
// its destructor. A handler that throws is answered 500.
class LocalHttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpExchange&)>;
  // `port` 0 takes an ephemeral one.
  explicit LocalHttpServer(Handler handler, SSL_CTX* tls = nullptr, int port = 0, HttpLimits limits = {});
  ~LocalHttpServer();

  int Port() const { return _port; }
  std::string Url(std::string_view path) const;
  // The last exchanges, at most `seenKept`.
  std::vector<HttpExchange> Seen() const;
  int Connections() const;
  // Connections open now, and body bytes held now across them.
  int OpenConnections() const;
  size_t BufferedBytes() const;

 private:
  void AcceptLoop();
  void Serve(int fd, int connection);

  Handler _handler;
  SSL_CTX* _tls;
  HttpLimits _limits;
  size_t _buffered = 0;
  int _listen = -1;
  int _port = 0;
  mutable std::mutex _mutex;
  std::condition_variable _stopped;
  bool _stopping = false;
  std::vector<int> _open;
  std::vector<std::thread> _workers;
  std::vector<std::thread::id> _finished;  // workers done serving, joined at the next accept
  std::deque<HttpExchange> _seen;
  int _connections = 0;
  std::thread _acceptor;
};

// A self-signed certificate for 127.0.0.1 that can be its own trust root.
struct TestCertificate {
  TestCertificate();
  ~TestCertificate();
  std::string pem;
  std::vector<uint8_t> der;
  SSL_CTX* serverContext = nullptr;
};

// A port on 127.0.0.1 that nothing listens on.
int ClosedPort();

}  // namespace Engyn::Testing
