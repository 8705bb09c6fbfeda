/*
 * Cuts a URL into scheme, host, port and path with string views into the caller's text, and copies
 * a part only when it goes into the result. Any part that cannot be used ends the parse at once
 * with nullopt. A returned value therefore has a host, a path that begins with "/" and a port from
 * 1 to 65535.
 */
#include "framework/connection/WebSocketUrl.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Lanternfold::WebSockets {

namespace {
// Compares in lower case only, so Parse lowers the scheme first. With -1 an unknown scheme is
// accepted only when the URL names its port.
int32_t StandardPort(const std::string& scheme) {
  if (scheme == "wss" || scheme == "https") return 443;
  if (scheme == "ws" || scheme == "http") return 80;
  return -1;
}
}  // namespace

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url) {
  std::size_t colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  WebSocketUrl out;
  out.Scheme = std::string(url.substr(0, colon));
  std::transform(out.Scheme.begin(), out.Scheme.end(), out.Scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string_view rest = url.substr(colon + 3);
  // The host may end without a slash: "a.test?x=1" gives the host "a.test" and, below, the path
  // "/?x=1".
  std::size_t pathStart = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, pathStart);
  std::string_view path = pathStart == std::string_view::npos ? std::string_view() : rest.substr(pathStart);
  if (std::size_t hash = path.find('#'); hash != std::string_view::npos) path = path.substr(0, hash);
  if (std::size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority = authority.substr(at + 1);
  std::string_view host = authority;
  std::string_view port;
  // An IPv6 host stands in brackets because its own colons would be taken for the port's:
  // "[::1]:9000" gives "::1" and 9000.
  if (!authority.empty() && authority.front() == '[') {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
    }
  } else if (std::size_t c = authority.rfind(':'); c != std::string_view::npos) {
    host = authority.substr(0, c);
    port = authority.substr(c + 1);
  }
  if (host.empty()) return std::nullopt;
  if (std::any_of(host.begin(), host.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
    return std::nullopt;
  out.Host = std::string(host);
  if (port.empty()) {
    out.Port = StandardPort(out.Scheme);
    if (out.Port < 0) return std::nullopt;
  } else {
    int value = 0;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops quietly at the first character that is no digit, so the check of the end is
    // what refuses "80a".
    if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
      return std::nullopt;
    out.Port = value;
  }
  out.Path = path.empty() ? "/" : (path.front() == '?' ? "/" + std::string(path) : std::string(path));
  return out;
}

}  // namespace Lanternfold::WebSockets
