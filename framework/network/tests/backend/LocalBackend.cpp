#include "framework/network/tests/backend/LocalBackend.hpp"

#include <algorithm>
#include <optional>

#include "framework/network/HttpEncoding.hpp"

namespace Lanternfold::Network::Testing {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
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

std::string LocalBackend::Decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && HexValue(s[i + 1]) >= 0 && HexValue(s[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(s[i + 1]) * 16 + HexValue(s[i + 2]));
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

std::string BackendRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return v;
  return {};
}

LocalBackend::LocalBackend(SSL_CTX* tls, int port) : _tls(tls != nullptr) {
  _server = std::make_unique<Engyn::Testing::LocalHttpServer>(
      [this](const Engyn::Testing::HttpExchange& exchange) { return Handle(exchange); }, tls, port);
}

void LocalBackend::SetStaticFiles(StaticFiles files) {
  std::lock_guard lock(_mutex);
  _staticFiles = std::move(files);
}

void LocalBackend::AddRoute(const std::string& path, Route route, bool allowGet, bool needSession) {
  std::lock_guard lock(_mutex);
  _routes[path] = RouteEntry{std::move(route), allowGet, needSession};
}

void LocalBackend::Script(const std::string& path, BackendReply reply) {
  std::lock_guard lock(_mutex);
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
  return _log;
}

void LocalBackend::ClearLog() {
  std::lock_guard lock(_mutex);
  _log.clear();
}

std::map<std::string, std::string> LocalBackend::ParseForm(std::string_view text) {
  std::map<std::string, std::string> out;
  while (!text.empty()) {
    size_t amp = text.find('&');
    std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
    if (pair.empty()) continue;
    size_t eq = pair.find('=');
    out[Decode(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : Decode(pair.substr(eq + 1));
  }
  return out;
}

Engyn::Testing::HttpReply LocalBackend::Handle(const Engyn::Testing::HttpExchange& exchange) {
  BackendRequest request;
  request.method = exchange.method;
  request.headers = exchange.headers;
  std::string_view target = exchange.target;
  if (size_t q = target.find('?'); q != std::string_view::npos) {
    request.query = std::string(target.substr(q + 1));
    target = target.substr(0, q);
  }
  request.queryParams = ParseForm(request.query);

  auto finish = [&](Engyn::Testing::HttpReply reply) {
    std::function<void(const BackendRequest&, int)> observer;
    {
      std::lock_guard lock(_mutex);
      _log.push_back(request);
      observer = _observer;
    }
    if (observer) observer(request, reply.status);
    return reply;
  };

  if (!target.starts_with(ApiPrefix)) {
    request.path = std::string(target);  // a static file's whole path, with its leading "/"
    StaticFiles files;
    {
      std::lock_guard lock(_mutex);
      files = _staticFiles;
    }
    if (files)
      if (std::optional<Engyn::Testing::HttpReply> reply = files(exchange.method, target))
        return finish(std::move(*reply));
    return finish(Plain(404, "Not Found", "no route"));
  }
  std::string_view rest = target.substr(std::string_view(ApiPrefix).size());
  size_t s1 = rest.find('/');
  size_t s2 = s1 == std::string_view::npos ? s1 : rest.find('/', s1 + 1);
  if (s2 == std::string_view::npos) return finish(Plain(404, "Not Found", "no route"));
  request.userId = std::string(rest.substr(0, s1));
  request.deviceId = std::string(rest.substr(s1 + 1, s2 - s1 - 1));
  request.path = std::string(rest.substr(s2 + 1));

  const std::string encoding = request.Header("Content-Encoding");
  const std::vector<uint8_t> raw(exchange.body.begin(), exchange.body.end());
  if (encoding.empty()) {
    request.body = raw;
  } else {
    try {
      request.body = HttpEncoding::Decode(raw, encoding);
    } catch (const std::exception&) {
      request.body = raw;
      return finish(Plain(400, "Bad Request", "body does not decode"));
    }
  }
  if (request.Header("Content-Type").starts_with("application/x-www-form-urlencoded"))
    request.form =
        ParseForm(std::string_view(reinterpret_cast<const char*>(request.body.data()), request.body.size()));

  std::optional<BackendReply> scripted;
  std::optional<RouteEntry> entry;
  {
    std::lock_guard lock(_mutex);
    if (auto it = _scripts.find(request.path); it != _scripts.end() && !it->second.empty()) {
      scripted = std::move(it->second.front());
      it->second.pop_front();
    }
    if (auto it = _routes.find(request.path); it != _routes.end()) entry = it->second;
  }
  if (!scripted && !entry) {
    std::function<std::optional<BackendReply>(const BackendRequest&)> fallback;
    {
      std::lock_guard lock(_mutex);
      fallback = _fallback;
    }
    if (fallback) {
      if (std::optional<BackendReply> reply = fallback(request)) {
        auto answer = std::make_shared<BackendReply>(std::move(*reply));
        entry = RouteEntry{[answer](const BackendRequest&) { return *answer; }, false};
      }
    }
  }
  if (!scripted) {
    if (!entry) return finish(Plain(404, "Not Found", "no route"));
    if (request.method != "POST" && !(entry->allowGet && request.method == "GET"))
      return finish(Plain(405, "Method Not Allowed", "method not allowed"));
    if (request.path != LoginPath && entry->needSession && !request.queryParams.contains(SessionIdParam))
      return finish(Plain(401, "Unauthorized", "no session"));
  }
  BackendReply reply = scripted ? std::move(*scripted) : entry->route(request);

  Engyn::Testing::HttpReply out;
  out.status = reply.status;
  out.reason = reply.reason;
  out.headers = reply.headers;
  out.neverAnswer = reply.neverAnswer;
  out.dropConnection = reply.dropConnection;
  out.raw = reply.raw;
  if (reply.encoding.empty()) {
    out.body = std::move(reply.body);
  } else {
    const std::vector<uint8_t> plain(reply.body.begin(), reply.body.end());
    const std::vector<uint8_t> encoded = HttpEncoding::Encode(plain, reply.encoding);
    out.body.assign(encoded.begin(), encoded.end());
    out.headers.emplace_back("Content-Encoding", reply.encoding);
  }
  return finish(std::move(out));
}

BackendReply LocalBackend::JsonReply(int status, std::string body) {
  BackendReply reply;
  reply.status = status;
  reply.reason = status == 200 ? "OK" : "Error";
  reply.body = std::move(body);
  reply.headers = {{"Content-Type", "application/json"}};
  return reply;
}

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
