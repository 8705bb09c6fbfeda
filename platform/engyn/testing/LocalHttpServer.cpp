#include "platform/engyn/testing/LocalHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <csignal>
#include <stdexcept>

namespace Engyn::Testing {

namespace {

// A request larger than these is refused by closing the connection.
constexpr size_t MaxHeadSize = 64 * 1024;
constexpr size_t MaxBodySize = 16 * 1024 * 1024;

int Listen(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  int yes = 1;
  if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Plain or TLS byte stream over one socket.
struct Channel {
  int fd;
  SSL* ssl = nullptr;
  long Read(char* buf, size_t n) {
    return ssl ? SSL_read(ssl, buf, static_cast<int>(n)) : ::recv(fd, buf, n, 0);
  }
  bool WriteAll(const std::string& s) {
    size_t done = 0;
    while (done < s.size()) {
      long n = ssl ? SSL_write(ssl, s.data() + done, static_cast<int>(s.size() - done))
                   : ::send(fd, s.data() + done, s.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
};

}  // namespace

std::string HttpExchange::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return v;
  return {};
}

LocalHttpServer::LocalHttpServer(Handler handler, SSL_CTX* tls, int port)
    : _handler(std::move(handler)), _tls(tls), _port(port) {
  // TLS writes to a socket the client has closed must fail, not end the test process.
  std::signal(SIGPIPE, SIG_IGN);
  _listen = Listen(_port);
  _acceptor = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
    for (int fd : _open) ::shutdown(fd, SHUT_RDWR);
  }
  _stopped.notify_all();
  ::shutdown(_listen, SHUT_RDWR);  // wakes accept()
  _acceptor.join();
  for (auto& w : _workers) w.join();
  ::close(_listen);
}

std::string LocalHttpServer::Url(std::string_view path) const {
  return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(_port) + std::string(path);
}

std::vector<HttpExchange> LocalHttpServer::Seen() const {
  std::lock_guard lock(_mutex);
  return _seen;
}

int LocalHttpServer::Connections() const {
  std::lock_guard lock(_mutex);
  return _connections;
}

void LocalHttpServer::AcceptLoop() {
  for (;;) {
    int fd = ::accept4(_listen, nullptr, nullptr, SOCK_CLOEXEC);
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
        it->join();
        _workers.erase(it);
      }
    }
    _finished.clear();
    _open.push_back(fd);
    int connection = ++_connections;
    _workers.emplace_back([this, fd, connection] { Serve(fd, connection); });
  }
}

void LocalHttpServer::Serve(int fd, int connection) {
  Channel ch{fd};
  if (_tls) {
    ch.ssl = SSL_new(_tls);
    SSL_set_fd(ch.ssl, fd);
    if (SSL_accept(ch.ssl) <= 0) ch.fd = -1;  // the client refused us; nothing to serve
  }
  std::string buffer;
  char chunk[4096];
  while (ch.fd >= 0) {
    size_t end;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
      long n = ch.Read(chunk, sizeof chunk);
      if (n <= 0 || buffer.size() > MaxHeadSize) goto closed;
      buffer.append(chunk, static_cast<size_t>(n));
    }
    HttpExchange ex;
    ex.connection = connection;
    {
      std::string head = buffer.substr(0, end);
      buffer.erase(0, end + 4);
      size_t lineEnd = head.find("\r\n");
      std::string requestLine = head.substr(0, lineEnd);
      size_t sp1 = requestLine.find(' '), sp2 = requestLine.rfind(' ');
      ex.method = requestLine.substr(0, sp1);
      ex.target = requestLine.substr(sp1 + 1, sp2 - sp1 - 1);
      size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
      while (pos < head.size()) {
        size_t next = head.find("\r\n", pos);
        if (next == std::string::npos) next = head.size();
        std::string line = head.substr(pos, next - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
          size_t v = line.find_first_not_of(' ', colon + 1);
          ex.headers.emplace_back(line.substr(0, colon), v == std::string::npos ? "" : line.substr(v));
        }
        pos = next + 2;
      }
    }
    size_t length = 0;
    {
      const std::string declared = ex.Header("Content-Length");
      auto [end2, ec] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
      if (!declared.empty() &&
          (ec != std::errc() || end2 != declared.data() + declared.size() || length > MaxBodySize))
        break;
    }
    while (buffer.size() < length) {
      long n = ch.Read(chunk, sizeof chunk);
      if (n <= 0) goto closed;
      buffer.append(chunk, static_cast<size_t>(n));
    }
    ex.body = buffer.substr(0, length);
    buffer.erase(0, length);
    {
      std::lock_guard lock(_mutex);
      _seen.push_back(ex);
    }
    HttpReply reply = _handler(ex);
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
    out += reply.chunked ? std::string("Transfer-Encoding: chunked\r\n")
                         : "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [n, v] : reply.headers) out += n + ": " + v + "\r\n";
    out += "\r\n";
    if (ex.method != "HEAD" && reply.chunked) {
      constexpr size_t Piece = 1000;
      char size[32];
      for (size_t at = 0; at < reply.body.size(); at += Piece) {
        const size_t n = std::min(Piece, reply.body.size() - at);
        char* sizeEnd = std::to_chars(size, size + sizeof size, n, 16).ptr;
        out.append(size, sizeEnd).append("\r\n").append(reply.body, at, n).append("\r\n");
      }
      out += "0\r\n\r\n";
    } else if (ex.method != "HEAD") {
      out += reply.body;
    }
    if (!ch.WriteAll(out)) break;
  }
closed:
  if (ch.ssl) {
    SSL_shutdown(ch.ssl);
    SSL_free(ch.ssl);
  }
  std::lock_guard lock(_mutex);
  std::erase(_open, fd);
  _finished.push_back(std::this_thread::get_id());
  ::close(fd);
}

TestCertificate::TestCertificate() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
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
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
  }
  X509_sign(cert, key, EVP_sha256());

  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, cert);
  char* data = nullptr;
  long len = BIO_get_mem_data(bio, &data);
  pem.assign(data, static_cast<size_t>(len));
  BIO_free(bio);
  int derLen = i2d_X509(cert, nullptr);
  der.resize(static_cast<size_t>(derLen));
  unsigned char* out = der.data();
  i2d_X509(cert, &out);

  serverContext = SSL_CTX_new(TLS_server_method());
  SSL_CTX_use_certificate(serverContext, cert);
  SSL_CTX_use_PrivateKey(serverContext, key);
  X509_free(cert);
  EVP_PKEY_free(key);
}

TestCertificate::~TestCertificate() {
  SSL_CTX_free(serverContext);
}

int ClosedPort() {
  int port = 0;
  int fd = Listen(port);
  ::close(fd);
  return port;
}

}  // namespace Engyn::Testing
