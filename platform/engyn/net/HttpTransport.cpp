/*
 * Sends plain http requests over Asio sockets and leaves the rest, such as https, URLs with a user
 * name and unusual proxies, to a CurlTransport opened on first need. PlanOf copies a request into
 * a Plan on the caller's thread; an Exchange carries the Plan on the I/O thread through
 * connecting, writing, reading and redirects. Its Outcome goes through Ended into a locked list,
 * and Poll hands it to the request on the caller's thread, or to libcurl when a redirect leads out
 * of reach. Perform runs an Exchange on the calling thread, with neither pool nor tables.
 */
#include "platform/engyn/net/HttpTransport.hpp"

#include <poll.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/HttpResponseReader.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Engyn {

namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Seconds as a timer's duration; far limits are capped where the clock's range ends.
Clock::duration Seconds(double seconds) {
  // Casting a count beyond the clock's integer range is undefined, so the cap comes before the
  // cast; an infinite limit becomes 1e8 seconds.
  constexpr double Longest = 1e8;  // about three years
  return std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(std::min(seconds, Longest)));
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

std::string LowerCopy(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool StartsNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Host and port of an authority ("host", "host:80", "[::1]:80"); false when malformed.
bool SplitAuthority(std::string_view authority, uint16_t defaultPort, std::string& host, uint16_t& port) {
  std::string_view rest;
  if (authority.starts_with('[')) {
    size_t close = authority.find(']');
    if (close == std::string_view::npos) return false;
    host = std::string(authority.substr(1, close - 1));
    rest = authority.substr(close + 1);
  } else {
    // Without brackets the first colon ends the host, so a bare "::1" leaves an empty host and is
    // refused below.
    size_t colon = authority.find(':');
    host = std::string(authority.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
  }
  if (host.empty()) return false;
  port = defaultPort;
  if (rest.empty()) return true;
  if (rest.front() != ':') return false;
  rest.remove_prefix(1);
  if (rest.empty()) return true;  // "host:" takes the default
  unsigned value = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
    // Checked after each digit, so the value cannot overflow however long the text: it is at most
    // 655359 here.
    if (value > 65535) return false;
  }
  if (value == 0) return false;
  port = static_cast<uint16_t>(value);
  return true;
}

bool IsLoopback(std::string_view host) {
  return EqualsNoCase(host, "localhost") || host == "::1" || host.starts_with("127.");
}

// An http:// URL taken apart.
struct Target {
  std::string host;  // without brackets
  uint16_t port = 80;
  std::string path;  // path and query, never empty
  bool hasUser = false;

  // Host ::1 with port 8080 gives "[::1]:8080"; port 80 is left out. Head also puts this text into
  // the request line for a proxy.
  std::string HostHeader() const {
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    if (port != 80) h += ":" + std::to_string(port);
    return h;
  }
};

// False when `url` is not a well-formed http:// URL.
bool ParseHttpUrl(std::string_view url, Target& out) {
  if (!StartsNoCase(url, "http://")) return false;
  // The path is copied unchanged into the request line, so a blank, CR or LF in it would split
  // that line or start a header of its own.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  std::string_view rest = url.substr(7);
  rest = rest.substr(0, rest.find('#'));
  size_t end = rest.find_first_of("/?");
  std::string_view authority = rest.substr(0, end);
  std::string_view path = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  out.hasUser = authority.find('@') != std::string_view::npos;
  if (out.hasUser) authority = authority.substr(authority.rfind('@') + 1);
  if (!SplitAuthority(authority, 80, out.host, out.port)) return false;
  out.path = path.empty() ? "/" : path.starts_with('?') ? "/" + std::string(path) : std::string(path);
  return true;
}

// Where `location` leads from `base` (both URLs; the base is an http:// one).
std::string ResolveLocation(const std::string& base, std::string_view location) {
  location = Trim(location);
  size_t colon = location.find(':');
  size_t delimiter = location.find_first_of("/?#");
  if (colon != std::string_view::npos && colon > 0 && colon < delimiter) {
    bool scheme = true;
    for (size_t i = 0; i < colon; ++i) {
      char c = location[i];
      scheme &= (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
    }
    if (scheme) return std::string(location);
  }
  if (location.starts_with("//")) return "http:" + std::string(location);
  const size_t authorityEnd = base.find_first_of("/?#", 7);
  const std::string origin = base.substr(0, authorityEnd);
  std::string path = authorityEnd == std::string::npos ? "/" : base.substr(authorityEnd);
  path = path.substr(0, path.find('#'));
  if (location.starts_with('/')) return origin + std::string(location);
  if (location.starts_with('?')) return origin + path.substr(0, path.find('?')) + std::string(location);
  if (location.starts_with('#') || location.empty()) return origin + path;
  path = path.substr(0, path.find('?'));
  return origin + path.substr(0, path.rfind('/') + 1) + std::string(location);
}

// How the request leaves: the proxy of the request, else the environment's.
struct ProxySettings {
  // Unset means that the environment decides; set but empty means no proxy at all, and the
  // environment is not asked.
  std::optional<std::string> request;
  std::string environment;
  std::string noProxy;

  static ProxySettings Of(const WebRequest& request) {
    ProxySettings s;
    s.request = request.Proxy();
    if (!s.request) {
      auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
      };
      // Only the lower-case name for plain HTTP: a CGI program's HTTP_PROXY is the client's header.
      s.environment = env("http_proxy");
      if (s.environment.empty()) s.environment = env("all_proxy");
      if (s.environment.empty()) s.environment = env("ALL_PROXY");
      s.noProxy = env("no_proxy");
      if (s.noProxy.empty()) s.noProxy = env("NO_PROXY");
    }
    return s;
  }
};

bool NoProxyMatches(std::string_view list, std::string_view host) {
  while (!list.empty()) {
    size_t comma = list.find(',');
    std::string_view entry = Trim(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    if (entry.empty()) continue;
    if (entry == "*") return true;
    if (entry.starts_with('.')) entry.remove_prefix(1);
    if (entry.starts_with('[') && entry.ends_with(']')) entry = entry.substr(1, entry.size() - 2);
    if (EqualsNoCase(host, entry)) return true;
    // Entry "example.com" or ".example.com" takes in "api.example.com", but not "myexample.com":
    // the character before the ending must be a dot.
    if (host.size() > entry.size() && host[host.size() - entry.size() - 1] == '.' &&
        EqualsNoCase(host.substr(host.size() - entry.size()), entry))
      return true;
  }
  return false;
}

struct Route {
  // Other stands for a proxy this transport does not speak to (another scheme, a user name, a bad
  // port); such requests go to libcurl.
  enum class Kind { Direct, HttpProxy, Other } kind = Kind::Direct;
  std::string host;
  uint16_t port = 0;

  static Route Of(Kind kind) {
    Route r;
    r.kind = kind;
    return r;
  }
};

Route RouteOf(const ProxySettings& settings, const Target& target) {
  std::string proxy;
  if (settings.request) {
    // A proxy of the desktop or of a build machine must not catch a server on this machine.
    if (settings.request->empty() || IsLoopback(target.host)) return {};
    proxy = *settings.request;
  } else {
    if (settings.environment.empty() || NoProxyMatches(settings.noProxy, target.host)) return {};
    proxy = settings.environment;
  }
  std::string_view p = Trim(proxy);
  if (StartsNoCase(p, "http://")) {
    p.remove_prefix(7);
  } else if (p.find("://") != std::string_view::npos) {
    return Route::Of(Route::Kind::Other);
  }
  p = p.substr(0, p.find('/'));
  if (p.find('@') != std::string_view::npos) return Route::Of(Route::Kind::Other);
  Route route = Route::Of(Route::Kind::HttpProxy);
  if (!SplitAuthority(p, 1080, route.host, route.port)) return Route::Of(Route::Kind::Other);
  return route;
}

// What the I/O side needs of a request, copied on the caller's thread.
struct Plan {
  // Starts as the request's own URL; FollowTo rewrites it at each redirect with the target, the
  // route and, where needed, the method and body, so the Plan describes the current hop.
  std::string url;
  Target target;
  ProxySettings proxy;
  Route route;
  std::string method;
  WebRequest::Headers headers;
  std::vector<uint8_t> body;
  // Tells libcurl after a hand-over to leave out the body, which the WebRequest itself still
  // holds.
  bool bodyDropped = false;
  double timeout = 0;
  double activityTimeout = 0;
  size_t maxBody = 0;
  bool follow = true;
  long maxRedirects = 32;
  long redirectsLeft = 32;

  // An empty POST or PUT still announces "Content-Length: 0"; a GET without a body sends no
  // length.
  bool SendsBody() const { return !body.empty() || method == "POST" || method == "PUT"; }

  std::string Head() const {
    std::string h;
    h.reserve(256);
    h.append(method).append(" ");
    if (route.kind == Route::Kind::HttpProxy) h.append("http://").append(target.HostHeader());
    h.append(target.path).append(" HTTP/1.1\r\n");
    auto has = [&](std::string_view name) {
      return std::any_of(headers.begin(), headers.end(),
                         [&](const auto& hv) { return EqualsNoCase(hv.first, name); });
    };
    if (!has("Host")) h.append("Host: ").append(target.HostHeader()).append("\r\n");
    if (!has("Accept")) h.append("Accept: */*\r\n");
    for (const auto& [name, value] : headers) {
      h.append(name).append(":");
      if (!value.empty()) h.append(" ").append(value);
      h.append("\r\n");
    }
    if (!has("Content-Type") && !body.empty()) h.append("Content-Type: application/octet-stream\r\n");
    if (SendsBody()) h.append("Content-Length: ").append(std::to_string(body.size())).append("\r\n");
    h.append("\r\n");
    return h;
  }

  std::string ConnectionKey() const {
    // All hosts behind one proxy share its connections, since the request line names the target.
    // The prefix keeps them apart from direct connections to the same machine, which expect
    // another request line.
    return route.kind == Route::Kind::HttpProxy ? "proxy " + route.host + " " + std::to_string(route.port)
                                                : target.host + " " + std::to_string(target.port);
  }
};

// Byte counts the I/O side moves and the caller's thread reads.
struct Progress {
  // The totals start where Poll reports 0: -1 is a length not yet known. They are written on the
  // I/O thread without a lock, so a reader may see a count and a total of different moments.
  std::atomic<int64_t> down{0}, downTotal{-1}, up{0}, upTotal{0};
  float lastDown = -1, lastUp = -1;  // the caller's side
};

struct Outcome {
  WebResponse response;
  std::optional<CurlHop> hop;  // set: libcurl goes on from here
};

WebResponse Failure(std::string error, long code = 0) {
  WebResponse r;
  r.result = WebRequestResult::ConnectionError;
  r.error = std::move(error);
  r.responseCode = code;
  return r;
}

// Idle kept-alive connections, by where they lead. I/O thread only.
class Pool {
 public:
  explicit Pool(double keepAliveSeconds) : _keep(Seconds(keepAliveSeconds)) {}

  std::optional<tcp::socket> Take(const std::string& key) {
    const auto now = Clock::now();
    std::optional<tcp::socket> found;
    // Goes from the newest down, so that an erase does not shift entries still to be visited. The
    // walk goes on after a match to drop expired and closed connections of every key.
    for (size_t i = _idle.size(); i-- > 0;) {
      Idle& idle = _idle[i];
      if (now - idle.since > _keep || !StillQuiet(idle.socket)) {
        _idle.erase(_idle.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (!found && idle.key == key) {
        found.emplace(std::move(idle.socket));
        _idle.erase(_idle.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    return found;
  }

  void Put(const std::string& key, tcp::socket socket) {
    if (_idle.size() >= MaxIdle) _idle.erase(_idle.begin());
    _idle.push_back({key, std::move(socket), Clock::now()});
  }

  void Clear() { _idle.clear(); }

 private:
  static constexpr size_t MaxIdle = 16;
  struct Idle {
    std::string key;
    tcp::socket socket;
    Clock::time_point since;
  };

  // An idle connection that reads as ready was closed by the peer (or sent something unasked).
  static bool StillQuiet(tcp::socket& socket) {
    pollfd p{socket.native_handle(), POLLIN, 0};
    // With a wait of 0 the call only looks: 0 means nothing to read, and anything else, errors
    // included, retires the connection.
    return ::poll(&p, 1, 0) == 0;
  }

  Clock::duration _keep;
  std::vector<Idle> _idle;
};

// One request from its first connection to its answer, redirects included, on one executor.
class Exchange : public std::enable_shared_from_this<Exchange> {
 public:
  using Done = std::function<void(Outcome)>;

  // `pool` is null for blocking sends, which connect anew for each hop. The object must be owned
  // by a shared_ptr before Start, as the handlers hold one to keep it alive; it goes with the last
  // of them.
  Exchange(net::io_context& io, Pool* pool, Plan plan, std::shared_ptr<Progress> progress, Done done)
      : _io(io),
        _pool(pool),
        _plan(std::move(plan)),
        _progress(std::move(progress)),
        _done(std::move(done)),
        _socket(io),
        _resolver(io),
        _deadline(io),
        _activity(io) {}

  void Start() {
    auto self = shared_from_this();
    // One limit for the whole exchange: neither a retry nor a redirect sets it again.
    _deadline.expires_after(Seconds(_plan.timeout));
    _deadline.async_wait([self](boost::system::error_code ec) {
      if (!ec) self->Fail(WebRequest::TimeoutError);
    });
    Connect();
  }

  // Stops without an answer (the caller has forgotten the request).
  void Abort() {
    // Set before Stop, whose cancelled handlers still run and must find themselves stale. Complete
    // does the same.
    _finished = true;
    Stop();
  }

 private:
  void Stop() {
    boost::system::error_code ignored;
    // Ends all outstanding work; the handlers then let go of the object, and in Perform io.run()
    // returns once the timers are gone.
    _resolver.cancel();
    _socket.close(ignored);
    _deadline.cancel();
    _activity.cancel();
  }

  void Touch() {
    if (_plan.activityTimeout <= 0 || _finished) return;
    auto self = shared_from_this();
    // Setting a new expiry cancels the earlier wait, whose handler then gets an error and does
    // nothing. With a limit of 5 s, only 5 s without a step fail the request.
    _activity.expires_after(Seconds(_plan.activityTimeout));
    _activity.async_wait([self](boost::system::error_code ec) {
      if (!ec) self->Fail(WebRequest::TimeoutError);
    });
  }

  // Handlers of an earlier attempt (a closed kept connection, a redirect's previous hop) are stale.
  bool Stale(unsigned attempt) const { return _finished || attempt != _attempt; }

  void Connect() {
    // Before anything else: from here on, handlers of the earlier connection do nothing, even if
    // their result is already queued.
    ++_attempt;
    _reader = std::make_unique<HttpResponseReader>(_plan.method == "HEAD", _plan.maxBody);
    _reused = false;
    _written = false;
    if (_pool) {
      // A kept connection skips resolving and connecting. It may still be closed while the request
      // is on its way, which _reused lets RetryFresh recognise.
      if (auto kept = _pool->Take(_plan.ConnectionKey())) {
        _socket = std::move(*kept);
        _reused = true;
        Write();
        return;
      }
    }
    boost::system::error_code ignored;
    _socket.close(ignored);
    const bool proxied = _plan.route.kind == Route::Kind::HttpProxy;
    const std::string& host = proxied ? _plan.route.host : _plan.target.host;
    const uint16_t port = proxied ? _plan.route.port : _plan.target.port;
    Touch();
    boost::system::error_code ec;
    const auto address = net::ip::make_address(host, ec);
    if (!ec) {
      ConnectTo({tcp::endpoint(address, port)}, host, port);
      return;
    }
    auto self = shared_from_this();
    _resolver.async_resolve(
        host, std::to_string(port),
        [self, host, port, proxied, attempt = _attempt](boost::system::error_code ec,
                                                        tcp::resolver::results_type found) {
          if (self->Stale(attempt)) return;
          if (ec || found.empty()) {
            self->Fail((proxied ? "Could not resolve proxy: " : "Could not resolve host: ") + host);
            return;
          }
          std::vector<tcp::endpoint> endpoints;
          for (const auto& e : found) endpoints.push_back(e.endpoint());
          self->ConnectTo(std::move(endpoints), host, port);
        });
  }

  void ConnectTo(std::vector<tcp::endpoint> endpoints, std::string host, uint16_t port) {
    auto self = shared_from_this();
    net::async_connect(
        _socket, endpoints,
        [self, host, port, attempt = _attempt](boost::system::error_code ec, const tcp::endpoint&) {
          if (self->Stale(attempt)) return;
          if (ec) {
            self->Fail("Failed to connect to " + host + " port " + std::to_string(port) + ": " +
                       ec.message());
            return;
          }
          boost::system::error_code ignored;
          self->_socket.set_option(tcp::no_delay(true), ignored);
          self->Write();
        });
  }

  // A kept connection the peer had closed: once, the request goes again on a new one.
  bool RetryFresh() {
    // Only when not one byte of an answer came on a reused connection, and once per hop. A failure
    // on a new connection is a real one and is reported.
    if (!_reused || _retried || _reader->ReceivedAny()) return false;
    _retried = true;
    _reused = false;
    if (_pool) _pool->Clear();
    // Connect takes from the pool before it returns, so hiding it for the call is enough. It is
    // put back so that OnAnswer can keep the new connection.
    Pool* pool = _pool;
    _pool = nullptr;  // this attempt connects anew
    Connect();
    _pool = pool;
    return true;
  }

  void Write() {
    // Kept in a member because async_write refers to the bytes, without a copy, until its handler
    // runs; _plan.body is held the same way.
    _head = _plan.Head();
    _progress->upTotal = static_cast<int64_t>(_head.size() + _plan.body.size());
    _progress->up = 0;
    Touch();
    std::array<net::const_buffer, 2> buffers{net::buffer(_head), net::buffer(_plan.body)};
    auto self = shared_from_this();
    net::async_write(_socket, buffers,
                     [self, attempt = _attempt](boost::system::error_code ec, size_t written) {
                       if (self->Stale(attempt)) return;
                       if (ec) {
                         // A server may answer (a refusal, say) before it has read the whole request: its
                         // answer counts.
                         if (self->_reader->ReceivedAny()) return;
                         if (!self->RetryFresh()) self->Fail("Failed sending the request: " + ec.message());
                         return;
                       }
                       // Without this the connection is not pooled: an answer taken before the
                       // request was fully sent leaves the stream in mid-request.
                       self->_written = true;
                       self->_progress->up = static_cast<int64_t>(written);
                     });
    // Read while writing, so that an early answer is taken.
    Read();
  }

  void Read() {
    Touch();
    auto self = shared_from_this();
    // One read is outstanding at a time, as the handler starts the next only while the reader
    // wants more; _buffer is therefore free to be used again.
    _socket.async_read_some(
        net::buffer(_buffer), [self, attempt = _attempt](boost::system::error_code ec, size_t n) {
          if (self->Stale(attempt)) return;
          HttpResponseReader& reader = *self->_reader;
          HttpResponseReader::State state;
          if (ec == net::error::eof) {
            // A close before the first byte on a kept connection means a retry; otherwise End
            // decides whether the close completes the body or cuts it short.
            if (self->RetryFresh()) return;
            state = reader.End();
          } else if (ec) {
            if (self->RetryFresh()) return;
            self->Fail("Failure when receiving data from the peer: " + ec.message(),
                       reader.HasHeader() ? reader.Status() : 0);
            return;
          } else {
            state = reader.Feed(std::span<const uint8_t>(self->_buffer.data(), n));
          }
          if (reader.HasHeader()) {
            self->_progress->downTotal = reader.DeclaredLength();
            self->_progress->down = static_cast<int64_t>(reader.BodyReceived());
          }
          if (state == HttpResponseReader::State::Reading) {
            self->Read();
          } else if (state == HttpResponseReader::State::Done) {
            self->OnAnswer();
          } else {
            WebResponse r = Failure(reader.Error(), reader.HasHeader() ? reader.Status() : 0);
            if (reader.BodyTooLarge()) r.result = WebRequestResult::DataProcessingError;
            self->Finish(std::move(r));
          }
        });
  }

  // Codes left out here, 304 for one, reach the caller as ordinary answers without following
  // Location.
  static bool Redirects(int status) {
    return status >= 300 && status < 400 && status != 304 && status != 305 && status != 306;
  }

  void OnAnswer() {
    HttpResponseReader& reader = *_reader;
    const int status = reader.Status();
    // Settled before a redirect is followed, so that a hop to the same host can take this very
    // connection from the pool. The reader has already copied the headers and still holds the
    // body.
    if (reader.KeepAlive() && _written && _pool) {
      _pool->Put(_plan.ConnectionKey(), std::move(_socket));
      _socket = tcp::socket(_io);
    } else {
      boost::system::error_code ignored;
      _socket.close(ignored);
    }
    const std::string location = reader.Header("Location");
    // Without a Location, a redirect status is handed back as the answer. With maxRedirects 32, 32
    // redirects are followed and the 33rd fails, carrying its status.
    if (_plan.follow && Redirects(status) && !location.empty()) {
      if (_plan.redirectsLeft <= 0) {
        Fail("Maximum (" + std::to_string(_plan.maxRedirects) + ") redirects followed", status);
        return;
      }
      FollowTo(ResolveLocation(_plan.url, location), status);
      return;
    }
    WebResponse r;
    r.responseCode = status;
    r.headers = reader.Headers();
    r.body = reader.TakeBody();
    if (status >= 400) {
      r.result = WebRequestResult::ProtocolError;
      r.error = reader.StatusLine();
    }
    Finish(std::move(r));
  }

  void FollowTo(std::string url, int status) {
    --_plan.redirectsLeft;
    // The answers of 301-303 turn a POST into a GET; a 303 turns everything but HEAD into one.
    if ((status == 303 && _plan.method != "HEAD" && _plan.method != "GET") ||
        (status <= 302 && _plan.method == "POST")) {
      // A 302 to a POST goes on as a GET without a body; a 307 or 308 keeps both. The change lasts
      // for all later hops.
      _plan.method = "GET";
      _plan.body.clear();
      _plan.bodyDropped = true;
    }
    const std::string scheme = LowerCopy(url.substr(0, url.find(':')));
    Target next;
    if (scheme == "http" && ParseHttpUrl(url, next)) {
      const bool sameHost = EqualsNoCase(next.host, _plan.target.host) && next.port == _plan.target.port;
      if (!sameHost) {  // credentials stay with the host they were meant for
        // Removed from the Plan for good, so a later redirect back to the first host goes without
        // them too. Another port counts as another host.
        std::erase_if(_plan.headers, [](const auto& h) {
          return EqualsNoCase(h.first, "Authorization") || EqualsNoCase(h.first, "Cookie");
        });
      }
      Route route = RouteOf(_plan.proxy, next);
      if (!next.hasUser && route.kind != Route::Kind::Other) {
        _plan.url = std::move(url);
        _plan.target = std::move(next);
        _plan.route = std::move(route);
        _retried = false;
        Connect();
        return;
      }
    } else if (scheme == "http") {
      Fail("URL rejected: Malformed input to a URL function", status);
      return;
    } else if (scheme != "https") {
      Fail("Unsupported protocol", status);
      return;
    }
    // Reached by https and by http URLs that need a user name or another proxy. The remaining
    // redirect count goes along, so that libcurl can go on counting from it.
    Outcome o;
    o.hop = CurlHop{std::move(url), _plan.method, _plan.bodyDropped, _plan.redirectsLeft};
    Complete(std::move(o));
  }

  void Fail(std::string error, long code = 0) { Finish(Failure(std::move(error), code)); }

  void Finish(WebResponse response) {
    Outcome o;
    o.response = std::move(response);
    Complete(std::move(o));
  }

  void Complete(Outcome outcome) {
    // The deadline, a read and a write may each try to end the exchange; only the first counts.
    if (_finished) return;
    _finished = true;
    Stop();
    auto done = std::move(_done);
    done(std::move(outcome));
  }

  net::io_context& _io;
  Pool* _pool;
  Plan _plan;
  std::shared_ptr<Progress> _progress;
  Done _done;
  tcp::socket _socket;
  tcp::resolver _resolver;
  net::steady_timer _deadline;
  net::steady_timer _activity;
  std::unique_ptr<HttpResponseReader> _reader;
  std::string _head;
  std::array<uint8_t, 64 * 1024> _buffer{};
  unsigned _attempt = 0;
  bool _reused = false;
  bool _retried = false;
  bool _written = false;
  bool _finished = false;
};

}  // namespace

struct HttpTransport::Impl {
  Impl(HttpTransportOptions o, CurlFactory factory)
      : options(o), curlFactory(std::move(factory)), pool(o.keepAliveSeconds) {}

  HttpTransportOptions options;
  CurlFactory curlFactory;

  // The I/O side. The context outlives everything that uses it (declared first, destroyed last).
  net::io_context io;
  // Keeps io.run() from returning while no request is under way; reset in the destructor.
  std::optional<net::executor_work_guard<net::io_context::executor_type>> work;
  std::thread thread;
  Pool pool;
  // Weak, since an exchange is kept alive by its own handlers; the table serves only to find it
  // for Cancel.
  std::unordered_map<uint64_t, std::weak_ptr<Exchange>> exchanges;  // I/O thread only

  // Handed from the I/O thread to the caller's.
  std::mutex mutex;
  std::condition_variable ended;
  std::vector<std::pair<uint64_t, Outcome>> finished;
  std::atomic<bool> anyFinished{false};

  // The caller's thread.
  struct Running {
    std::shared_ptr<WebRequest> request;
    std::shared_ptr<Progress> progress;
  };
  // Ids rather than pointers name a send: a request cancelled and begun again gets a new id, and
  // the late outcome of the old one finds no entry.
  uint64_t nextId = 1;
  std::unordered_map<uint64_t, Running> running;
  std::unordered_map<const WebRequest*, uint64_t> byRequest;

  mutable std::mutex curlMutex;
  std::shared_ptr<CurlTransport> curl;

  CurlTransport& Curl() {
    // Under the lock, so that two threads calling Perform open one transport between them.
    std::lock_guard lock(curlMutex);
    if (!curl) curl = curlFactory ? curlFactory() : std::make_shared<CurlTransport>();
    return *curl;
  }

  std::shared_ptr<CurlTransport> CurlIfOpened() const {
    std::lock_guard lock(curlMutex);
    return curl;
  }

  // The request as this transport sends it; none when libcurl must carry it.
  std::optional<Plan> PlanOf(const WebRequest& request, double timeout, bool& malformed) const {
    malformed = false;
    // No plan and `malformed` false sends the request to libcurl; `malformed` true makes the
    // callers fail it without sending.
    if (request.Scheme() != "http") return std::nullopt;
    Plan plan;
    if (!ParseHttpUrl(request.Url(), plan.target)) {
      malformed = true;
      return std::nullopt;
    }
    if (plan.target.hasUser) return std::nullopt;
    plan.proxy = ProxySettings::Of(request);
    plan.route = RouteOf(plan.proxy, plan.target);
    if (plan.route.kind == Route::Kind::Other) return std::nullopt;
    plan.url = request.Url();
    plan.method = request.Method();
    plan.headers = request.RequestHeaders();
    plan.body = request.Body();
    plan.timeout = timeout;
    plan.activityTimeout = request.ActivityTimeout();
    plan.maxBody = request.MaxBodySize();
    plan.follow = request.FollowRedirects();
    plan.maxRedirects = plan.redirectsLeft = options.maxRedirects;
    return plan;
  }

  void StartThread() {
    // Started with the first request this transport carries itself, so a program whose requests
    // all go to libcurl has no extra thread.
    if (thread.joinable()) return;
    work.emplace(io.get_executor());
    thread = std::thread([this] { io.run(); });
  }

  void Ended(uint64_t id, Outcome outcome) {
    {
      // Begin calls this too, for a malformed URL, on the caller's thread. The lock is released
      // before the notification, so a woken PollFor can take it at once.
      std::lock_guard lock(mutex);
      finished.emplace_back(id, std::move(outcome));
      anyFinished = true;
    }
    ended.notify_all();
  }
};

HttpTransport::HttpTransport(HttpTransportOptions options, CurlFactory curl)
    : _impl(std::make_unique<Impl>(options, std::move(curl))) {}

HttpTransport::~HttpTransport() {
  std::vector<std::shared_ptr<WebRequest>> aborted;
  for (auto& [id, r] : _impl->running) aborted.push_back(r.request);
  _impl->running.clear();
  _impl->byRequest.clear();
  for (auto& request : aborted) Finish(*request, Failure("Request aborted"));
  if (_impl->thread.joinable()) {
    // The thread must be joined before the exchanges and the pool are touched, as they belong to
    // it until then.
    _impl->work.reset();
    _impl->io.stop();
    _impl->thread.join();
  }
  _impl->exchanges.clear();
  _impl->pool.Clear();
}

void HttpTransport::Begin(const std::shared_ptr<WebRequest>& request) {
  const double timeout = request->Timeout() > 0 ? request->Timeout() : _impl->options.defaultTimeoutSeconds;
  bool malformed = false;
  std::optional<Plan> plan = _impl->PlanOf(*request, timeout, malformed);
  const uint64_t id = _impl->nextId++;
  if (!plan && !malformed) {
    _impl->Curl().Begin(request);
    return;
  }
  auto progress = std::make_shared<Progress>();
  _impl->running[id] = {request, progress};
  _impl->byRequest[request.get()] = id;
  if (malformed) {  // ends in the next poll, as any other failure
    Outcome o;
    o.response = Failure("URL rejected: Malformed input to a URL function");
    _impl->Ended(id, std::move(o));
    return;
  }
  _impl->StartThread();
  Impl* impl = _impl.get();
  // The exchange is made on the I/O thread, so the pool and `exchanges` need no lock. The raw
  // `impl` holds because the destructor joins the thread before Impl goes.
  net::post(impl->io, [impl, id, progress, plan = std::move(*plan)]() mutable {
    auto exchange =
        std::make_shared<Exchange>(impl->io, &impl->pool, std::move(plan), progress, [impl, id](Outcome o) {
          impl->exchanges.erase(id);
          impl->Ended(id, std::move(o));
        });
    impl->exchanges[id] = exchange;
    exchange->Start();
  });
}

void HttpTransport::Cancel(WebRequest& request) {
  if (auto curl = _impl->CurlIfOpened()) curl->Cancel(request);
  auto it = _impl->byRequest.find(&request);
  if (it == _impl->byRequest.end()) return;
  const uint64_t id = it->second;
  _impl->byRequest.erase(it);
  _impl->running.erase(id);
  Impl* impl = _impl.get();
  // Posted after Begin's own post, so the exchange is already in the table unless it has ended. An
  // outcome already in `finished` is dropped by Poll, which no longer finds the id.
  net::post(impl->io, [impl, id] {
    auto found = impl->exchanges.find(id);
    if (found == impl->exchanges.end()) return;
    if (auto exchange = found->second.lock()) exchange->Abort();
    impl->exchanges.erase(found);
  });
}

void HttpTransport::Poll() {
  if (auto curl = _impl->CurlIfOpened()) curl->Poll();
  if (_impl->running.empty()) return;
  std::vector<std::pair<uint64_t, Outcome>> done;
  // Outcomes are taken before the counts are read, so an ending request gets its last progress
  // report before it is finished.
  if (_impl->anyFinished.load()) {
    std::lock_guard lock(_impl->mutex);
    done.swap(_impl->finished);
    _impl->anyFinished = false;
  }
  std::vector<std::tuple<std::shared_ptr<WebRequest>, float, float>> moved;
  for (auto& [id, r] : _impl->running) {
    Progress& p = *r.progress;
    // 50 of 200 bytes show 0.25, 200 of 200 show 0.99, and an unknown length shows 0. The upload
    // jumps from 0 to 1, as `up` is set when the whole request has been written.
    const int64_t downTotal = p.downTotal, upTotal = p.upTotal;
    // Done means done: a finished download shows 1 only when the request ends.
    const float down =
        downTotal > 0 ? std::min(static_cast<float>(static_cast<double>(p.down) / downTotal), 0.99f) : 0.f;
    const float up = upTotal > 0 ? static_cast<float>(static_cast<double>(p.up) / upTotal) : 0.f;
    if (down == p.lastDown && up == p.lastUp) continue;
    p.lastDown = down;
    p.lastUp = up;
    moved.emplace_back(r.request, down, up);
  }
  // Progress handlers may send or abort requests: the table is not walked meanwhile.
  for (auto& [request, down, up] : moved) ReportProgress(*request, down, up);
  std::vector<std::pair<std::shared_ptr<WebRequest>, Outcome>> ending;
  for (auto& [id, outcome] : done) {
    auto it = _impl->running.find(id);
    if (it == _impl->running.end()) continue;  // cancelled meanwhile
    ending.emplace_back(std::move(it->second.request), std::move(outcome));
    _impl->byRequest.erase(ending.back().first.get());
    _impl->running.erase(it);
  }
  // Completion handlers may send new requests; the tables are settled by now.
  for (auto& [request, outcome] : ending) {
    // The tables no longer hold the request, so from here on Cancel and Poll reach it through the
    // CurlTransport.
    if (outcome.hop) {
      try {
        _impl->Curl().BeginAt(request, *outcome.hop);
      } catch (const std::exception& e) {  // libcurl cannot be loaded
        Finish(*request, Failure(e.what()));
      }
    } else {
      Finish(*request, std::move(outcome.response));
    }
  }
}

void HttpTransport::PollFor(std::chrono::milliseconds wait) {
  auto curl = _impl->CurlIfOpened();
  // Waits on one side only: while libcurl has requests running, its wait paces the call, and
  // answers of the I/O thread are taken in the Poll below.
  if (curl && curl->Running() > 0) {
    curl->PollFor(wait);
  } else if (!_impl->running.empty()) {
    std::unique_lock lock(_impl->mutex);
    _impl->ended.wait_for(lock, wait, [&] { return !_impl->finished.empty(); });
  }
  Poll();
}

size_t HttpTransport::Running() const {
  auto curl = _impl->CurlIfOpened();
  return _impl->running.size() + (curl ? curl->Running() : 0);
}

bool HttpTransport::CurlOpened() const {
  return _impl->CurlIfOpened() != nullptr;
}

void HttpTransport::Perform(const std::shared_ptr<WebRequest>& request, double timeoutSeconds) {
  bool malformed = false;
  std::optional<Plan> plan = _impl->PlanOf(*request, timeoutSeconds, malformed);
  if (malformed) {
    Finish(*request, Failure("URL rejected: Malformed input to a URL function"));
    return;
  }
  if (!plan) {
    _impl->Curl().Perform(request, timeoutSeconds);
    return;
  }
  const auto start = Clock::now();
  // A context of its own, run on this thread: blocking sends can run side by side and do not use
  // the tables that Begin and Poll share.
  net::io_context io;
  std::optional<Outcome> result;
  auto exchange = std::make_shared<Exchange>(io, nullptr, std::move(*plan), std::make_shared<Progress>(),
                                             [&result](Outcome o) { result = std::move(o); });
  exchange->Start();
  // The pending handlers own the exchange now; run() returns when the last of them is done, after
  // Complete has cancelled the timers.
  exchange.reset();
  io.run();
  if (!result) {
    Finish(*request, Failure(WebRequest::TimeoutError));
    return;
  }
  if (result->hop) {
    // The limit covers both transports: of 10 s with 3 spent, libcurl gets 7.
    const double left = timeoutSeconds - std::chrono::duration<double>(Clock::now() - start).count();
    if (left <= 0) {
      Finish(*request, Failure(WebRequest::TimeoutError));
      return;
    }
    _impl->Curl().PerformAt(request, *result->hop, left);
    return;
  }
  Finish(*request, std::move(result->response));
}

}  // namespace Engyn
