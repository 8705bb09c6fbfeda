/*
 * One thread accepts loopback connections and gives each a worker thread, which reads requests,
 * calls the handler and writes replies until the connection ends. One mutex guards what the
 * threads share: the open descriptors, the worker lists, the kept exchanges and the total of body
 * bytes held. A worker that is done lists its thread id for the acceptor to join; the destructor
 * shuts the sockets down to wake blocked threads, then joins them. A separate type builds a
 * self-signed certificate and the TLS context a server can run with.
 */
#include "platform/engyn/testing/LocalHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <optional>
#include <stdexcept>

namespace Engyn::Testing {

namespace {

// `port` goes in and comes out: with 0 the system picks a free port, and getsockname reads back
// which one.
int Listen(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  int yes = 1;
  if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
  // The sum on the left cannot wrap when `part` is longer than `text`, as a subtraction of the
  // sizes would.
  for (size_t i = 0; i + part.size() <= text.size(); ++i)
    if (EqualsNoCase(text.substr(i, part.size()), part)) return true;
  return false;
}

void SetTimeout(int fd, int option, int ms) {
  // 10500 ms becomes 10 s and 500000 microseconds.
  timeval tv{ms / 1000, (ms % 1000) * 1000};
  ::setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

std::string Refusal(int status, std::string_view reason) {
  return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
         "\r\nContent-Length: " + std::to_string(reason.size()) + "\r\nConnection: close\r\n\r\n" +
         std::string(reason);
}

// Plain or TLS byte stream over one socket.
struct Channel {
  int fd;
  SSL* ssl = nullptr;
  long Read(char* buf, size_t n) {
    return ssl ? SSL_read(ssl, buf, static_cast<int>(n)) : ::recv(fd, buf, n, 0);
  }
  // Whether bytes (or the end) came within `ms`.
  bool WaitReadable(int ms) {
    // Bytes OpenSSL has already decrypted no longer show on the socket, so poll alone could wait
    // for data that is here.
    if (ssl && SSL_pending(ssl) > 0) return true;
    pollfd p{fd, POLLIN, 0};
    // A deadline already past gives a negative time, which poll would take as no limit; 0 makes it
    // a mere check.
    return ::poll(&p, 1, std::max(ms, 0)) > 0;
  }
  bool WriteAll(const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
      // A send may take only part of the bytes, so the loop goes on from `done`.
      long n = ssl ? SSL_write(ssl, s.data() + done, static_cast<int>(s.size() - done))
                   : ::send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
};

using Clock = std::chrono::steady_clock;

int MsUntil(Clock::time_point deadline) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
}

}  // namespace

std::string HttpExchange::Header(std::string_view name) const {
  // The first match wins; a missing header and an empty one both give "".
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return v;
  return {};
}

LocalHttpServer::LocalHttpServer(Handler handler, SSL_CTX* tls, int port, HttpLimits limits)
    : _handler(std::move(handler)), _tls(tls), _limits(limits), _port(port) {
  // TLS writes to a socket the client has closed must fail, not end the test process.
  std::signal(SIGPIPE, SIG_IGN);
  _listen = Listen(_port);
  // Started last, since the thread uses the listening socket and the limits at once.
  _acceptor = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(_mutex);
    // Set under the lock, so the wake below cannot fall between a waiting worker's check of the
    // flag and its sleep.
    _stopping = true;
    for (int fd : _open) ::shutdown(fd, SHUT_RDWR);
  }
  _stopped.notify_all();
  ::shutdown(_listen, SHUT_RDWR);  // wakes accept()
  // The acceptor ends first: it alone adds to and erases from `_workers`, so the list then stands
  // still and can be walked without the lock. Joining workers with the lock held would block them
  // at their final step.
  _acceptor.join();
  for (auto& w : _workers) w.join();
  ::close(_listen);
}

std::string LocalHttpServer::Url(std::string_view path) const {
  return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

std::vector<HttpExchange> LocalHttpServer::Seen() const {
  std::lock_guard lock(_mutex);
  return {_seen.begin(), _seen.end()};
}

int LocalHttpServer::Connections() const {
  std::lock_guard lock(_mutex);
  return _connections;
}

int LocalHttpServer::OpenConnections() const {
  std::lock_guard lock(_mutex);
  return static_cast<int>(_open.size());
}

size_t LocalHttpServer::BufferedBytes() const {
  std::lock_guard lock(_mutex);
  return _buffered;
}

void LocalHttpServer::AcceptLoop() {
  for (;;) {
    int fd = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
    // Held until the worker is started, so a socket accepted during shutdown is either in `_open`
    // for the destructor to shut down, or closed here.
    std::lock_guard lock(_mutex);
    if (fd < 0 || _stopping) {
      if (fd >= 0) ::close(fd);
      return;
    }
    // A long run serves many connections: threads that have ended are joined, not kept.
    for (std::thread::id id : _finished) {
      auto it = std::find_if(_workers.begin(), _workers.end(),
                             [id](const std::thread& t) { return t.get_id() == id; });
      if (it != _workers.end()) {
        // A worker lists its id in its last locked section, so it no longer needs the mutex and
        // this join cannot deadlock.
        it->join();
        _workers.erase(it);
      }
    }
    _finished.clear();
    if (static_cast<int>(_open.size()) >= _limits.maxConnections) {
      // Refused without a thread: the answer fits the empty send buffer, and what the client sent
      // is read away so the close does not reset the connection before the answer is read.
      const std::string refusal = Refusal(503, "Service Unavailable");
      // A TLS client has had no handshake yet and could not read a plain answer; it sees just the
      // close.
      if (!_tls) ::send(fd, refusal.data(), refusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      ::shutdown(fd, SHUT_WR);
      char drain[4096];
      while (::recv(fd, drain, sizeof drain, MSG_DONTWAIT) > 0) {
      }
      ::close(fd);
      continue;
    }
    // These bound single blocking calls, such as those inside SSL_accept, which runs before any
    // poll deadline applies.
    SetTimeout(fd, SO_RCVTIMEO, _limits.requestTimeoutMs);
    SetTimeout(fd, SO_SNDTIMEO, _limits.requestTimeoutMs);
    _open.push_back(fd);
    int connection = ++_connections;
    _workers.emplace_back([this, fd, connection] { Serve(fd, connection); });
  }
}

// Carries one connection to its end. Every way out of the request loop reaches the code after the
// label, which returns reserved bytes, frees the TLS state and takes the descriptor off the open
// list.
void LocalHttpServer::Serve(int fd, int connection) {
  Channel ch{fd};
  if (_tls) {
    ch.ssl = SSL_new(_tls);
    SSL_set_fd(ch.ssl, fd);
    // Only the channel's copy is set to -1: the loop is skipped, while `fd` still serves the
    // cleanup.
    if (SSL_accept(ch.ssl) <= 0) ch.fd = -1;  // the client refused us, or said nothing in time
  }
  std::string buffer;
  char chunk[4096];
  bool refused = false;  // answered before the request was read to its end
  size_t reserved = 0;   // body bytes this connection holds against the shared bound
  auto release = [&] {
    std::lock_guard lock(_mutex);
    _buffered -= reserved;
    reserved = 0;
  };
  // Reads more into `buffer` before `deadline` (none while idle); false at the end or the time-out.
  auto readMore = [&](std::optional<Clock::time_point> deadline) {
    if (!ch.WaitReadable(deadline ? MsUntil(*deadline) : _limits.idleTimeoutMs)) return false;
    long n = ch.Read(chunk, sizeof chunk);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    return true;
  };
  while (ch.fd >= 0) {
    std::optional<Clock::time_point> deadline;
    // Bytes left from the previous read already belong to the next request, so its time runs at
    // once. With an empty buffer the idle limit holds until the first byte comes.
    if (!buffer.empty()) deadline = Clock::now() + std::chrono::milliseconds(_limits.requestTimeoutMs);
    size_t end;
    bool headWhole = true;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
      // Checked before each read, so a head without an end overshoots the limit by one chunk at
      // most. The test after the loop catches a head whose end arrived in that last chunk.
      if (buffer.size() > _limits.maxHead) {
        headWhole = false;
        break;
      }
      const bool idle = buffer.empty();
      if (!readMore(deadline)) goto closed;
      if (idle) deadline = Clock::now() + std::chrono::milliseconds(_limits.requestTimeoutMs);
    }
    if (!headWhole || end > _limits.maxHead) {
      ch.WriteAll(Refusal(431, "Request Header Fields Too Large"));
      refused = true;
      break;
    }
    HttpExchange ex;
    ex.connection = connection;
    {
      std::string head = buffer.substr(0, end);
      buffer.erase(0, end + 4);
      size_t lineEnd = head.find("\r\n");
      std::string requestLine = head.substr(0, lineEnd);
      // The first and last spaces bound the target: "GET /a b HTTP/1.1" has them at 3 and 8 and
      // gives "/a b". In "GET HTTP/1.1" they are the same space, and the line is refused.
      size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
      bool sound = sp1 != std::string::npos && sp1 > 0 && sp2 > sp1 + 1 &&
                   std::string_view(requestLine).substr(sp2 + 1).starts_with("HTTP/1.");
      if (sound) {
        ex.method = requestLine.substr(0, sp1);
        ex.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
      }
      size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
      while (sound && pos < head.size()) {
        size_t next = head.find("\r\n", pos);
        // The head was cut before its blank line, so its last line has no line end of its own.
        if (next == std::string::npos) next = head.size();
        std::string line = head.substr(pos, next - pos);
        size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) {
          sound = false;
          break;
        }
        size_t v = line.find_first_not_of(' ', colon + 1);
        ex.headers.emplace_back(line.substr(0, colon), v == std::string::npos ? "" : line.substr(v));
        pos = next + 2;
      }
      if (!sound) {
        ch.WriteAll(Refusal(400, "Bad Request"));
        refused = true;
        break;
      }
    }
    size_t length = 0;
    {
      const std::string declared = ex.Header("Content-Length");
      // The digits must fill the whole value: "12x" and "-1" are refused. Without the header
      // `length` stays 0.
      auto [end2, ec] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
      if (!declared.empty() && (ec != std::errc() || end2 != declared.data() + declared.size())) {
        ch.WriteAll(Refusal(400, "Bad Request"));
        refused = true;
        break;
      }
      if (length > _limits.maxBody) {
        ch.WriteAll(Refusal(413, "Content Too Large"));
        refused = true;
        break;
      }
    }
    {
      std::lock_guard lock(_mutex);
      // The declared length is reserved before the body is read, so bodies arriving together
      // cannot pass the bound. By default four of 16 MiB fit in the 64 MiB, and a fifth is
      // refused.
      if (_buffered + length > _limits.maxBuffered) {
        ch.WriteAll(Refusal(503, "Service Unavailable"));
        refused = true;
        break;
      }
      _buffered += length;
      reserved = length;
    }
    if (!deadline) deadline = Clock::now() + std::chrono::milliseconds(_limits.requestTimeoutMs);
    while (buffer.size() < length)
      if (!readMore(deadline)) goto closed;
    ex.body = buffer.substr(0, length);
    buffer.erase(0, length);
    // Gives back the room a large body took, which an idle connection would otherwise keep.
    buffer.shrink_to_fit();
    const bool close = ContainsNoCase(ex.Header("Connection"), "close");
    if (_limits.seenKept > 0) {
      std::lock_guard lock(_mutex);
      // Kept before the handler runs, so a client holding its reply already finds the exchange in
      // Seen().
      _seen.push_back(ex);
      while (_seen.size() > _limits.seenKept) _seen.pop_front();
    }
    HttpReply reply;
    try {
      // Called without the lock, on this connection's thread: a handler must bear being run by
      // several connections at once.
      reply = _handler(ex);
    } catch (...) {
      reply = HttpReply{500, "Internal Server Error", {}, "internal error"};
    }
    const std::string method = std::move(ex.method);
    ex = HttpExchange{};  // the body goes once answered
    // Comes before the wait below, so connections held open without an answer do not use up the
    // shared bound.
    release();
    if (reply.neverAnswer) {
      std::unique_lock lock(_mutex);
      _stopped.wait(lock, [this] { return _stopping; });
      break;
    }
    if (reply.dropConnection) break;
    if (!reply.raw.empty()) {
      // The bytes are the whole answer: the close marks its end, complete or not.
      ch.WriteAll(reply.raw);
      break;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason + "\r\n";
    // A HEAD request gets the same length header as a GET would, but no body.
    out += reply.chunked ? std::string("Transfer-Encoding: chunked\r\n")
                         : "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [n, v] : reply.headers) out += n + ": " + v + "\r\n";
    if (close) out += "Connection: close\r\n";
    out += "\r\n";
    if (method != "HEAD" && reply.chunked) {
      constexpr size_t Piece = 1000;
      char size[32];
      for (size_t at = 0; at < reply.body.size(); at += Piece) {
        const size_t n = std::min(Piece, reply.body.size() - at);
        char* sizeEnd = std::to_chars(size, size + sizeof size, n, 16).ptr;
        // Sizes are in hexadecimal: a body of 2500 bytes goes out as pieces of 3e8, 3e8 and 1f4.
        // The zero-sized piece after the loop marks the end.
        out.append(size, sizeEnd).append("\r\n").append(reply.body, at, n).append("\r\n");
      }
      out += "0\r\n\r\n";
    } else if (method != "HEAD") {
      out += reply.body;
    }
    if (!ch.WriteAll(out) || close) break;
  }
closed:
  release();
  if (ch.ssl) {
    SSL_shutdown(ch.ssl);
    SSL_free(ch.ssl);
  }
  if (refused) {
    // A close with the request's rest still unread resets the connection, and the reset can take
    // the refusal with it before the client reads it: the rest is read away up to the end first.
    ::shutdown(fd, SHUT_WR);
    // One deadline for the whole drain, so a client that keeps sending cannot hold the thread.
    const auto until = Clock::now() + std::chrono::milliseconds(_limits.requestTimeoutMs);
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, std::max(MsUntil(until), 0)) > 0 && ::recv(fd, chunk, sizeof chunk, 0) > 0) {
    }
  }
  std::lock_guard lock(_mutex);
  // Taken off the list before the close and under the same lock, or the destructor could shut down
  // a number the system has since given to another socket.
  std::erase(_open, fd);
  _finished.push_back(std::this_thread::get_id());
  ::close(fd);
}

TestCertificate::TestCertificate() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // The field counts from zero: 2 means version 3, the one that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from an hour ago to a day ahead, so a slightly slow clock does not find it not yet
  // valid.
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX v3;
  X509V3_set_ctx_nodb(&v3);
  X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
  // Clients match an IP address against the alternative names, and CA:TRUE lets the certificate
  // serve as its own root.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signed last, since the signature covers the fields and extensions set above.
  X509_sign(cert, key, EVP_sha256());

  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  char* data = nullptr;
  long len = BIO_get_mem_data(bio, &data);
  // `data` points into the BIO's memory, so it is copied before the BIO is freed.
  pem.assign(data, static_cast<size_t>(len));
  BIO_free(bio);
  // With null this returns just the size. The second call moves the pointer it is given, hence the
  // separate `out`.
  int derLen = i2d_X509(cert, nullptr);
  der.resize(static_cast<size_t>(derLen));
  unsigned char* out = der.data();
  i2d_X509(cert, &out);

  serverContext = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(serverContext, cert);
  SSL_CTX_use_PrivateKey(serverContext, key);
  // The context holds its own references to both, so these calls drop only ours.
  X509_free(cert);
  EVP_PKEY_free(key);
}

TestCertificate::~TestCertificate() {
  SSL_CTX_free(serverContext);
}

int ClosedPort() {
  int port = 0;
  // Binding briefly finds a free number; nothing reserves it after the close.
  int fd = Listen(port);
  ::close(fd);
  return port;
}

}  // namespace Engyn::Testing
