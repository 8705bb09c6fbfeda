#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold::Hardware {

// A proxy named by outside text (the platform's settings, the environment), checked before use:
// a host name of at most 253 characters (letters, digits, '-', '_', '.') or an IP address (IPv6
// in brackets), and a port from 1 to 65535 when one is given.
struct ProxyAddress {
  static constexpr size_t MaxHostLength = 253;
  static constexpr size_t MaxUserInfoLength = 255;

  std::string Scheme = "http";  // "http" or "https"
  std::string UserInfo;         // "user:password" or ""; a secret, never logged
  std::string Host;             // IPv6 without its brackets
  int32_t Port = 0;             // 0: none given

  // "scheme://[userinfo@]host[:port]", IPv6 hosts in brackets.
  std::string ToString() const;

  // The platform's form: "host" or "host:port". None when malformed.
  static std::optional<ProxyAddress> ParsePlatform(std::string_view text);
  // The environment's form: "[http://|https://][userinfo@]host[:port][/]". None when malformed.
  static std::optional<ProxyAddress> ParseEnvironment(std::string_view text);
  // "host" or "host:port" on its own; none when malformed.
  static std::optional<ProxyAddress> ParseHostPort(std::string_view text);

  // True for "localhost", 127.0.0.0/8 and ::1.
  static bool IsLoopback(std::string_view host);
  // Whether a no_proxy list ("a.com,.b.org,*", blanks ignored, ports ignored) covers the host:
  // "*", the host itself, or a domain the host is in.
  static bool NoProxyCovers(std::string_view noProxy, std::string_view host);
};

}  // namespace Lanternfold::Hardware
