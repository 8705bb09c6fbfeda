#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engyn/testing/LocalHttpServer.hpp"

namespace Lanternfold::Network::Testing {

// One request as the back end saw it. Secrets stay in it for tests to assert on; nothing here
// prints them. In the log, `status` and the sizes are filled in once it is answered.
struct BackendRequest {
  std::string method;
  std::string userId, deviceId, path;  // from /api/v3/{uid}/{dev}/{path}
  std::string query;                   // the raw query, without '?'
  std::map<std::string, std::string> queryParams;
  std::map<std::string, std::string> form;  // a form body's fields, after decoding
  std::vector<std::pair<std::string, std::string>> headers;
  std::vector<uint8_t> body;  // decoded by its Content-Encoding
  int status = 0;             // the answer's
  size_t bodySize = 0;        // the body as received
  size_t answerSize = 0;      // the answer's body
  std::string Header(std::string_view name) const;
};

struct BackendReply {
  int status = 200;
  std::string reason = "OK";
  std::string body{};
  std::string encoding{};  // "", "gzip", "deflate" (raw) or "lz4"
  std::vector<std::pair<std::string, std::string>> headers{};
  bool neverAnswer = false;     // past any time-out
  bool dropConnection = false;  // closed without a word
  std::string raw{};            // these bytes as the whole answer, then a close
};

// A back end on 127.0.0.1 for tests and the desktop game's local runs: routes under
// /api/v3/{uid}/{dev}/, answers scripted per path, and a log of what came in. Routes are
// registered by their owners; an unknown one answers 404. Every path but "user/login" and the
// routes added without `needSession` needs a "session_id" in its query (401 without); once a
// session check is set (the login route sets one), it must be a login id issued to the path's
// player (401 otherwise, and the route is not called). A route that throws is answered 500 and
// logged in one line. The log keeps the last MaxLogEntries requests.
class LocalBackend {
 public:
  static constexpr const char* ApiPrefix = "/api/v3/";
  static constexpr const char* LoginPath = "user/login";
  static constexpr const char* SessionIdParam = "session_id";
  static constexpr size_t MaxLogEntries = 1000;
  // A logged body longer than this is dropped from its entry (its size stays).
  static constexpr size_t MaxLoggedBody = 16 * 1024;
  // A body that decodes past this is refused.
  static constexpr size_t MaxDecodedBody = 16 * 1024 * 1024;

  using Route = std::function<BackendReply(const BackendRequest&)>;

  // `port` 0 takes an ephemeral one.
  explicit LocalBackend(SSL_CTX* tls = nullptr, int port = 0, Engyn::Testing::HttpLimits limits = {});
  ~LocalBackend();
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  // Stops serving and waits for the requests in hand: after it no route is called, so the routes
  // may go before the back end.
  void Stop();
  // Whether `session` was issued to `userId`; routes that need a session are refused 401 otherwise.
  void SetSessionCheck(std::function<bool(const std::string& session, const std::string& userId)> check);
  // Where a route's failure is written (one line: method, path, what failed); standard error by
  // default.
  void SetErrorLog(std::function<void(const std::string& line)> log);
  // False: the log keeps method, path, ids, status and sizes only (no query, headers or body).
  void SetLogDetail(bool detail);

  // POST only unless `allowGet`; a route that does not `needSession` is answered without one.
  void AddRoute(const std::string& path, Route route, bool allowGet = false, bool needSession = true);
  // Answers for `path`, used in order before its route (or in place of a missing one).
  void Script(const std::string& path, BackendReply reply);
  // Answers the paths that have neither a script nor a route (the tool's fixture files); it may
  // give none for "no route". Checked as a route is, GET allowed.
  void SetFallback(std::function<std::optional<BackendReply>(const BackendRequest&)> fallback);
  // Answers the requests outside the API (static files); none for "no route".
  using StaticFiles = std::function<std::optional<Engyn::Testing::HttpReply>(std::string_view method,
                                                                             std::string_view target)>;
  void SetStaticFiles(StaticFiles files);
  // Requests outside /api/v3/ with their headers and body, before the static files; none passes on.
  using OutsideHandler =
      std::function<std::optional<Engyn::Testing::HttpReply>(const Engyn::Testing::HttpExchange&)>;
  void SetOutsideHandler(OutsideHandler handler);
  // A handler tried before the outside handler, in the order added; Set leaves these alone.
  void AddOutsideRoute(OutsideHandler handler);
  // Told of every request, after it is logged (the executable prints the request line).
  void SetObserver(std::function<void(const BackendRequest&, int status)> observer);

  int Port() const { return _port; }
  // The server's connections open now and body bytes held across them (0 once stopped).
  int OpenConnections() const { return _server ? _server->OpenConnections() : 0; }
  size_t BufferedBytes() const { return _server ? _server->BufferedBytes() : 0; }
  // "http://127.0.0.1:P/api/v3" (https with TLS).
  std::string BaseUrl() const;
  std::string Url(const std::string& userId, const std::string& deviceId, const std::string& path) const;
  std::vector<BackendRequest> Log() const;
  void ClearLog();
  // Every request answered since the start (the log keeps the last ones only).
  uint64_t Answered() const;
  // The bytes the log's entries hold (their texts and bodies).
  size_t LoggedBytes() const;

  // Parses "a=1&b=%20" (also '+' as space); a malformed escape stays as written.
  static std::map<std::string, std::string> ParseForm(std::string_view text);
  // One name or value of a form or query, decoded as ParseForm does.
  static std::string Decode(std::string_view text);
  // A JSON answer with `status` ("OK" at 200, "Error" otherwise).
  static BackendReply JsonReply(int status, std::string body);
  // A JSON string literal of `text`.
  static std::string JsonQuoted(const std::string& text);

 private:
  Engyn::Testing::HttpReply Handle(const Engyn::Testing::HttpExchange& exchange);
  Engyn::Testing::HttpReply Dispatch(BackendRequest& request, const Engyn::Testing::HttpExchange& exchange);
  void Record(BackendRequest request, const Engyn::Testing::HttpReply& reply);

  struct RouteEntry {
    Route route;
    bool allowGet = false;
    bool needSession = true;
  };
  mutable std::mutex _mutex;
  std::map<std::string, RouteEntry> _routes;
  std::map<std::string, std::deque<BackendReply>> _scripts;
  std::deque<BackendRequest> _log;
  size_t _loggedBytes = 0;
  uint64_t _answered = 0;
  bool _logDetail = true;
  std::function<bool(const std::string&, const std::string&)> _sessionCheck;
  std::function<void(const std::string&)> _errorLog;
  std::function<void(const BackendRequest&, int)> _observer;
  std::function<std::optional<BackendReply>(const BackendRequest&)> _fallback;
  OutsideHandler _outside;
  std::vector<OutsideHandler> _outsideRoutes;
  StaticFiles _staticFiles;
  bool _tls = false;
  int _port = 0;
  std::unique_ptr<Engyn::Testing::LocalHttpServer> _server;  // last: stops before the rest goes
};

}  // namespace Lanternfold::Network::Testing
