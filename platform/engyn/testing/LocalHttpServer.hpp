#pragma once
#include <openssl/ssl.h>

#include <condition_variable>
#include <cstdint>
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

// A small HTTP/1.1 server (tests and the local back end only) on 127.0.0.1 and an ephemeral port, one thread
// per connection, keep-alive, optionally over TLS. Stops and joins in its destructor.
class LocalHttpServer {
 public:
  using Handler = std::function<HttpReply(const HttpExchange&)>;
  // `port` 0 takes an ephemeral one.
  explicit LocalHttpServer(Handler handler, SSL_CTX* tls = nullptr, int port = 0);
  ~LocalHttpServer();

  int Port() const { return _port; }
  std::string Url(std::string_view path) const;
  std::vector<HttpExchange> Seen() const;
  int Connections() const;

 private:
  void AcceptLoop();
  void Serve(int fd, int connection);

  Handler _handler;
  SSL_CTX* _tls;
  int _listen = -1;
  int _port = 0;
  mutable std::mutex _mutex;
  std::condition_variable _stopped;
  bool _stopping = false;
  std::vector<int> _open;
  std::vector<std::thread> _workers;
  std::vector<std::thread::id> _finished;  // workers done serving, joined at the next accept
  std::vector<HttpExchange> _seen;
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
