/*
 * Runs a local HTTP server and turns its exchanges into back end requests, answers and log
 * entries. Handle calls Dispatch, which splits the target, decodes the body and picks the answer;
 * Handle makes a 500 of an exception, and Record then tells the observer and logs the request.
 * Under the API prefix a scripted reply comes first, then a route, then the fallback; other
 * targets go to the outside handlers and static files. Server handlers and tests share the state
 * under one mutex, and callbacks are copied under it but run without it, so they may call back
 * into this object.
 */
#include "framework/network/tests/backend/LocalBackend.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <span>

#include "framework/network/HttpEncoding.hpp"

namespace Lanternfold::Network::Testing {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The casts matter: tolower is undefined for a negative char, which a byte above 127
           // can be.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Undoes form encoding: "a+b%21" becomes "a b!". A "%" without two hex digits after it is kept as
// it stands, so "100%" and "%zz" come out unchanged.
std::string LocalBackend::Decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
      // Skips the two digits; the loop steps over the "%" itself.
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

namespace {

Engyn::Testing::HttpReply Plain(int status, std::string reason, std::string body) {
  Engyn::Testing::HttpReply r;
  r.status = status;
  r.reason = std::move(reason);
  r.body = std::move(body);
  return r;
}

}  // namespace

// Names compare without case and the first match wins. A missing header and an empty one both give
// an empty text.
std::string BackendRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return v;
  return {};
}

LocalBackend::LocalBackend(SSL_CTX* tls, int port, Engyn::Testing::HttpLimits limits) : _tls(tls != nullptr) {
  limits.seenKept = 0;  // the back end keeps its own log
  // The handler captures this, so this object must stay at its address while the server lives.
  _server = std::make_unique<Engyn::Testing::LocalHttpServer>(
      [this](const Engyn::Testing::HttpExchange& exchange) { return Handle(exchange); }, tls, port, limits);
  _port = _server->Port();
}

LocalBackend::~LocalBackend() {
  // The server goes before the other members are destroyed, as its handler uses them.
  Stop();
}

void LocalBackend::Stop() {
  // Resetting an empty pointer does nothing, so a test may stop the back end before the destructor
  // does it again.
  _server.reset();
}

void LocalBackend::SetSessionCheck(std::function<bool(const std::string&, const std::string&)> check) {
  std::lock_guard lock(_mutex);
  _sessionCheck = std::move(check);
}

void LocalBackend::SetErrorLog(std::function<void(const std::string&)> log) {
  std::lock_guard lock(_mutex);
  _errorLog = std::move(log);
}

void LocalBackend::SetLogDetail(bool detail) {
  std::lock_guard lock(_mutex);
  _logDetail = detail;
}

void LocalBackend::SetStaticFiles(StaticFiles files) {
  std::lock_guard lock(_mutex);
  _staticFiles = std::move(files);
}

void LocalBackend::AddOutsideRoute(OutsideHandler handler) {
  std::lock_guard lock(_mutex);
  // An empty handler is dropped here, as Dispatch calls each one in the list without a check.
  if (handler) _outsideRoutes.push_back(std::move(handler));
}

void LocalBackend::SetOutsideHandler(OutsideHandler handler) {
  std::lock_guard lock(_mutex);
  _outside = std::move(handler);
}

void LocalBackend::AddRoute(const std::string& path, Route route, bool allowGet, bool needSession) {
  std::lock_guard lock(_mutex);
  // A second route for the same path replaces the first.
  _routes[path] = RouteEntry{std::move(route), allowGet, needSession};
}

void LocalBackend::Script(const std::string& path, BackendReply reply) {
  std::lock_guard lock(_mutex);
  // Replies queue up by path: each matching request takes one, and once the queue is empty the
  // route answers again.
  _scripts[path].push_back(std::move(reply));
}

void LocalBackend::SetFallback(std::function<std::optional<BackendReply>(const BackendRequest&)> fallback) {
  std::lock_guard lock(_mutex);
  _fallback = std::move(fallback);
}

void LocalBackend::SetObserver(std::function<void(const BackendRequest&, int)> observer) {
  std::lock_guard lock(_mutex);
  _observer = std::move(observer);
}

std::string LocalBackend::BaseUrl() const {
  return std::string(_tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(Port()) + "/api/v3";
}

std::string LocalBackend::Url(const std::string& userId, const std::string& deviceId,
                              const std::string& path) const {
  return BaseUrl() + "/" + userId + "/" + deviceId + "/" + path;
}

std::vector<BackendRequest> LocalBackend::Log() const {
  std::lock_guard lock(_mutex);
  // A copy, so a test can walk it while requests still arrive.
  return {_log.begin(), _log.end()};
}

void LocalBackend::ClearLog() {
  std::lock_guard lock(_mutex);
  _log.clear();
  _loggedBytes = 0;
}

uint64_t LocalBackend::Answered() const {
  std::lock_guard lock(_mutex);
  return _answered;
}

size_t LocalBackend::LoggedBytes() const {
  std::lock_guard lock(_mutex);
  return _loggedBytes;
}

namespace {

// Depends only on the entry's sizes, so the amount taken off when an entry leaves the log equals
// the amount added when it entered.
size_t EntryBytes(const BackendRequest& r) {
  size_t n = sizeof r + r.method.size() + r.userId.size() + r.deviceId.size() + r.path.size() +
             r.query.size() + r.body.size();
  for (const auto& [k, v] : r.queryParams) n += k.size() + v.size() + 64;
  for (const auto& [k, v] : r.form) n += k.size() + v.size() + 64;
  for (const auto& [k, v] : r.headers) n += k.size() + v.size() + 64;
  return n;
}

}  // namespace

void LocalBackend::Record(BackendRequest request, const Engyn::Testing::HttpReply& reply) {
  request.status = reply.status;
  request.answerSize = reply.body.size();
  std::function<void(const BackendRequest&, int)> observer;
  {
    std::lock_guard lock(_mutex);
    // Copied out, so the observer runs without the lock and may read the log. The request it is
    // told of is not in the log yet.
    observer = _observer;
  }
  // Comes before the trimming below, so the observer sees the whole request even when the log
  // keeps no detail.
  if (observer) observer(request, reply.status);
  std::lock_guard lock(_mutex);
  ++_answered;
  if (!_logDetail) {
    // The method, ids, path, status and sizes remain, so the log still tells what was asked and
    // how it was answered.
    request.query.clear();
    request.queryParams.clear();
    request.form.clear();
    request.headers.clear();
    request.body.clear();
  } else if (request.body.size() > MaxLoggedBody) {
    request.body.clear();
    // The form is a decoded copy of the body, so keeping it would defeat the limit.
    request.form.clear();
  }
  request.body.shrink_to_fit();
  // Counted after the trimming; counting earlier would leave a remainder in the total when the
  // entry goes.
  _loggedBytes += EntryBytes(request);
  _log.push_back(std::move(request));
  // The oldest entries go first. The count of answered requests is not lowered, so it can exceed
  // the log's size.
  while (_log.size() > MaxLogEntries) {
    _loggedBytes -= EntryBytes(_log.front());
    _log.pop_front();
  }
}

Engyn::Testing::HttpReply LocalBackend::Handle(const Engyn::Testing::HttpExchange& exchange) {
  // Declared outside the try, so whatever Dispatch had filled in before an exception still reaches
  // the log.
  BackendRequest request;
  Engyn::Testing::HttpReply reply;
  try {
    reply = Dispatch(request, exchange);
  } catch (const std::exception& e) {
    std::function<void(const std::string&)> log;
    {
      std::lock_guard lock(_mutex);
      log = _errorLog;
    }
    // The path only: the query carries the session.
    const std::string line =
        exchange.method + " " +
        std::string(std::string_view(exchange.target).substr(0, exchange.target.find('?'))) +
        " failed: " + e.what();
    if (log)
      log(line);
    else
      std::fprintf(stderr, "local-backend: %s\n", line.c_str());
    reply = Plain(500, "Internal Server Error", R"({"error":{"code":500,"msg":"internal error"}})");
    reply.headers = {{"Content-Type", "application/json"}};
  }
  // Runs for failures too, so every exchange that gets here is counted and logged, a 404 or 500
  // included.
  Record(std::move(request), reply);
  return reply;
}

// Splits before decoding, so an encoded "&" or "=" stays inside its value. "a=1&b&&c=x+y" gives a
// as "1", b as an empty text and c as "x y".
std::map<std::string, std::string> LocalBackend::ParseForm(std::string_view text) {
  std::map<std::string, std::string> out;
  while (!text.empty()) {
    size_t amp = text.find('&');
    std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    // A repeated key keeps its last value.
    out[Decode(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : Decode(pair.substr(eq + 1));
  }
  return out;
}

// Fills the request step by step and may return early, so a refused request is logged with the
// fields known by then.
Engyn::Testing::HttpReply LocalBackend::Dispatch(BackendRequest& request,
                                                 const Engyn::Testing::HttpExchange& exchange) {
  request.method = exchange.method;
  request.headers = exchange.headers;
  std::string_view target = exchange.target;
  if (size_t q = target.find('?'); q != std::string_view::npos) {
    request.query = std::string(target.substr(q + 1));
    target = target.substr(0, q);
  }
  // Parsed before the target is sorted, so requests outside the API have their parameters logged
  // too.
  request.queryParams = ParseForm(request.query);

  if (!target.starts_with(ApiPrefix)) {
    request.path = std::string(target);  // a static file's whole path, with its leading "/"
    request.body.assign(exchange.body.begin(), exchange.body.end());
    request.bodySize = exchange.body.size();
    StaticFiles files;
    OutsideHandler outside;
    std::vector<OutsideHandler> routes;
    {
      std::lock_guard lock(_mutex);
      files = _staticFiles;
      outside = _outside;
      routes = _outsideRoutes;
    }
    // The added routes are asked in the order they were added, then the single outside handler,
    // then the static files. The first to give a reply ends the search; an empty optional passes
    // the request on.
    for (const auto& route : routes)
      if (std::optional<Engyn::Testing::HttpReply> reply = route(exchange)) return std::move(*reply);
    if (outside)
      if (std::optional<Engyn::Testing::HttpReply> reply = outside(exchange)) return std::move(*reply);
    if (files)
      if (std::optional<Engyn::Testing::HttpReply> reply = files(exchange.method, target))
        return std::move(*reply);
    return Plain(404, "Not Found", "no route");
  }
  std::string_view rest = target.substr(std::string_view(ApiPrefix).size());
  size_t s1 = rest.find('/');
  // Without a first slash the search for a second is skipped, as adding 1 to npos would wrap to 0
  // and start over.
  size_t s2 = s1 == std::string_view::npos ? s1 : rest.find('/', s1 + 1);
  // Needs both ids and a path: "7/dev/user/link" gives player 7, device dev and path "user/link",
  // as later slashes belong to the path.
  if (s2 == std::string_view::npos) return Plain(404, "Not Found", "no route");
  request.userId = std::string(rest.substr(0, s1));
  request.deviceId = std::string(rest.substr(s1 + 1, s2 - s1 - 1));
  request.path = std::string(rest.substr(s2 + 1));

  const std::string encoding = request.Header("Content-Encoding");
  // The size as received, before decoding, so it can differ from the size of the body kept.
  request.bodySize = exchange.body.size();
  if (encoding.empty()) {
    request.body.assign(exchange.body.begin(), exchange.body.end());
  } else {
    try {
      const std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(exchange.body.data()),
                                         exchange.body.size());
      // The limit bounds the decoded size, so a small compressed body cannot grow without end.
      request.body = HttpEncoding::Decode(raw, encoding, MaxDecodedBody);
    } catch (const std::exception&) {
      // The raw bytes are kept, so the log shows what came. This return is before the script
      // lookup, so no scripted reply is used up.
      request.body.assign(exchange.body.begin(), exchange.body.end());
      return Plain(400, "Bad Request", "body does not decode");
    }
  }
  if (request.Header("Content-Type").starts_with("application/x-www-form-urlencoded"))
    request.form =
        ParseForm(std::string_view(reinterpret_cast<const char*>(request.body.data()), request.body.size()));

  std::optional<BackendReply> scripted;
  std::optional<RouteEntry> entry;
  {
    std::lock_guard lock(_mutex);
    // Taken and removed under one lock, so two requests at once cannot get the same scripted
    // reply.
    if (auto it = _scripts.find(request.path); it != _scripts.end() && !it->second.empty()) {
      scripted = std::move(it->second.front());
      it->second.pop_front();
    }
    // A copy, so replacing the route meanwhile does not touch the one about to be called.
    if (auto it = _routes.find(request.path); it != _routes.end()) entry = it->second;
  }
  if (!scripted && !entry) {
    std::function<std::optional<BackendReply>(const BackendRequest&)> fallback;
    {
      std::lock_guard lock(_mutex);
      fallback = _fallback;
    }
    if (fallback) {
      // Asked only when neither a script nor a route matched. Its reply is wrapped as a route, so
      // the method check below applies to it as well.
      if (std::optional<BackendReply> reply = fallback(request)) {
        auto answer = std::make_shared<BackendReply>(std::move(*reply));
        // A fixture file answers a GET as well (the level content's "query/partial_config").
        entry = RouteEntry{[answer](const BackendRequest&) { return *answer; }, true};
      }
    }
  }
  // A scripted reply skips the method and session checks, so a test can script any answer, even
  // for a path without a route.
  if (!scripted) {
    if (!entry) return Plain(404, "Not Found", "no route");
    if (request.method != "POST" && !(entry->allowGet && request.method == "GET"))
      return Plain(405, "Method Not Allowed", "method not allowed");
    // The login is exempt, as the player has no session before it.
    if (request.path != LoginPath && entry->needSession) {
      auto session = request.queryParams.find(SessionIdParam);
      if (session == request.queryParams.end()) return Plain(401, "Unauthorized", "no session");
      std::function<bool(const std::string&, const std::string&)> check;
      {
        std::lock_guard lock(_mutex);
        check = _sessionCheck;
      }
      // Without a check set, any session id will do, but the parameter must still be there.
      if (check && !check(session->second, request.userId))
        return Plain(401, "Unauthorized", "unknown session");
    }
  }
  // Called without the lock: a route may take time, call back into this object or throw, which
  // Handle turns into a 500.
  BackendReply reply = scripted ? std::move(*scripted) : entry->route(request);

  Engyn::Testing::HttpReply out;
  out.status = reply.status;
  out.reason = reply.reason;
  out.headers = reply.headers;
  out.neverAnswer = reply.neverAnswer;
  out.dropConnection = reply.dropConnection;
  out.raw = reply.raw;
  // The reply's body is given plain and encoded here, with the matching header added, so routes
  // need not encode it themselves.
  if (reply.encoding.empty()) {
    out.body = std::move(reply.body);
  } else {
    const std::vector<uint8_t> plain(reply.body.begin(), reply.body.end());
    const std::vector<uint8_t> encoded = HttpEncoding::Encode(plain, reply.encoding);
    out.body.assign(encoded.begin(), encoded.end());
    out.headers.emplace_back("Content-Encoding", reply.encoding);
  }
  return out;
}

BackendReply LocalBackend::JsonReply(int status, std::string body) {
  BackendReply reply;
  reply.status = status;
  reply.reason = status == 200 ? "OK" : "Error";
  reply.body = std::move(body);
  reply.headers = {{"Content-Type", "application/json"}};
  return reply;
}

// Escapes quotes, backslashes and control characters only; bytes above 127 pass as they are, so
// the result is valid UTF-8 only if the text was.
std::string LocalBackend::JsonQuoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      static constexpr char Hex[] = "0123456789abcdef";
      out += "\\u00";
      out += Hex[c >> 4];
      out += Hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace Lanternfold::Network::Testing
