#include "framework/hardware/ProxyAddress.hpp"

#include <arpa/inet.h>

#include <charconv>

namespace Lanternfold::Hardware {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

// Only the characters an address is written with: inet_pton stops at a NUL that the text may hold.
bool AddressChars(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.'))
      return false;
  return true;
}

bool IsIpv6(std::string_view text) {
  if (text.empty() || text.size() > 45 || !AddressChars(text)) return false;
  char buffer[46] = {};
  text.copy(buffer, text.size());
  in6_addr address;
  return ::inet_pton(AF_INET6, buffer, &address) == 1;
}

bool ParsePort(std::string_view text, int32_t& port) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  int32_t value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  if (value < 1 || value > 65535) return false;
  port = value;
  return true;
}

}  // namespace

std::optional<ProxyAddress> ProxyAddress::ParseHostPort(std::string_view text) {
  ProxyAddress out;
  std::string_view host;
  std::string_view port;
  bool hasPort = false;
  if (!text.empty() && text.front() == '[') {
    const size_t close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = text.substr(1, close - 1);
    if (!IsIpv6(host)) return std::nullopt;
    const std::string_view rest = text.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      port = rest.substr(1);
      hasPort = true;
    }
  } else {
    const size_t colon = text.find(':');
    host = text.substr(0, colon);
    if (colon != std::string_view::npos) {
      port = text.substr(colon + 1);
      hasPort = true;
    }
    if (host.empty() || host.size() > MaxHostLength) return std::nullopt;
    for (char c : host)
      if (!IsNameChar(c)) return std::nullopt;
    if (host.front() == '.' || host.front() == '-') return std::nullopt;
  }
  if (hasPort && !ParsePort(port, out.Port)) return std::nullopt;
  out.Host = std::string(host);
  return out;
}

std::optional<ProxyAddress> ProxyAddress::ParsePlatform(std::string_view text) {
  return ParseHostPort(text);
}

std::optional<ProxyAddress> ProxyAddress::ParseEnvironment(std::string_view text) {
  std::string scheme = "http";
  const size_t sep = text.find("://");
  if (sep != std::string_view::npos) {
    const std::string_view given = text.substr(0, sep);
    if (EqualsNoCase(given, "http"))
      scheme = "http";
    else if (EqualsNoCase(given, "https"))
      scheme = "https";
    else
      return std::nullopt;  // socks and the like: not an HTTP proxy
    text.remove_prefix(sep + 3);
  }
  if (!text.empty() && text.back() == '/') text.remove_suffix(1);
  std::string_view userInfo;
  const size_t at = text.rfind('@');
  if (at != std::string_view::npos) {
    userInfo = text.substr(0, at);
    if (userInfo.empty() || userInfo.size() > MaxUserInfoLength) return std::nullopt;
    for (char c : userInfo)
      if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F || c == '/' || c == '@') return std::nullopt;
    text.remove_prefix(at + 1);
  }
  std::optional<ProxyAddress> out = ParseHostPort(text);
  if (!out) return std::nullopt;
  out->Scheme = std::move(scheme);
  out->UserInfo = std::string(userInfo);
  return out;
}

std::string ProxyAddress::ToString() const {
  std::string out = Scheme + "://";
  if (!UserInfo.empty()) (out += UserInfo) += '@';
  if (Host.find(':') != std::string::npos)
    ((out += '[') += Host) += ']';
  else
    out += Host;
  if (Port > 0) (out += ':') += std::to_string(Port);
  return out;
}

bool ProxyAddress::IsLoopback(std::string_view host) {
  if (EqualsNoCase(host, "localhost") || host == "::1") return true;
  if (host.size() > 15 || !AddressChars(host)) return false;
  char buffer[16] = {};
  host.copy(buffer, host.size());
  in_addr address;
  return ::inet_pton(AF_INET, buffer, &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

bool ProxyAddress::NoProxyCovers(std::string_view noProxy, std::string_view host) {
  while (!host.empty() && host.back() == '.') host.remove_suffix(1);
  size_t start = 0;
  while (start <= noProxy.size()) {
    size_t end = noProxy.find(',', start);
    if (end == std::string_view::npos) end = noProxy.size();
    std::string_view entry = noProxy.substr(start, end - start);
    start = end + 1;
    while (!entry.empty() && (entry.front() == ' ' || entry.front() == '\t')) entry.remove_prefix(1);
    while (!entry.empty() && (entry.back() == ' ' || entry.back() == '\t')) entry.remove_suffix(1);
    if (entry.empty()) continue;
    if (entry == "*") return true;
    if (entry.front() == '[') {
      const size_t close = entry.find(']');
      entry = close == std::string_view::npos ? std::string_view() : entry.substr(1, close - 1);
    } else if (entry.find(':') == entry.rfind(':')) {
      entry = entry.substr(0, entry.find(':'));  // "host:port": the port is not looked at
    }
    while (!entry.empty() && entry.front() == '.') entry.remove_prefix(1);
    while (!entry.empty() && entry.back() == '.') entry.remove_suffix(1);
    if (entry.empty()) continue;
    if (EqualsNoCase(entry, host)) return true;
    if (host.size() > entry.size() && host[host.size() - entry.size() - 1] == '.' &&
        EqualsNoCase(host.substr(host.size() - entry.size()), entry))
      return true;
  }
  return false;
}

}  // namespace Lanternfold::Hardware
