/*
 * Finds reachability, proxy and own address on a POSIX system. The proxy decision runs in a fixed
 * order: the test address gives scheme and host, a loopback host or a no_proxy list may end the
 * search, and then the variable for the scheme is parsed. An address lookup can block while the
 * resolver works.
 */
#include "framework/hardware/EngynNetworkInfo.hpp"

#include "framework/hardware/InfoToStringExtension.hpp"

#include <arpa/inet.h>
#include <limits.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

#include "framework/base/Log.hpp"
#include "framework/hardware/ProxyAddress.hpp"

namespace Lanternfold::Hardware {

EngynNetworkInfo::EngynNetworkInfo(std::string testUri, DeviceLocale::GetEnv getEnv,
                                   NetworkReachabilitySource reachability)
    : _testUri(std::move(testUri)), _getEnv(std::move(getEnv)), _reachability(std::move(reachability)) {}

const char* EngynNetworkInfo::Env(const char* name) const {
  const char* value = _getEnv ? _getEnv(name) : std::getenv(name);
  // An empty variable counts as unset, which lets an empty https_proxy fall through to
  // HTTPS_PROXY.
  return value && *value ? value : nullptr;
}

INetworkInfoStatus EngynNetworkInfo::Connectivity() {
  return StatusOf(_reachability ? _reachability() : DesktopReachability());
}

std::optional<std::string> EngynNetworkInfo::Proxy() {
  std::string_view uri = _testUri;
  const size_t sep = uri.find("://");
  // An address without "://" is taken as http, and its whole text is parsed as the host part.
  const std::string_view scheme = sep == std::string_view::npos ? "http" : uri.substr(0, sep);
  std::optional<ProxyAddress> target =
      ProxyAddress::ParseEnvironment(sep == std::string_view::npos ? uri : uri.substr(sep + 3));
  if (!target || ProxyAddress::IsLoopback(target->Host)) return std::nullopt;
  // Both lists are consulted and a match in either is enough, unlike the https_proxy pair below,
  // where the first one set wins.
  for (const char* name : {"no_proxy", "NO_PROXY"})
    if (const char* noProxy = Env(name); noProxy && ProxyAddress::NoProxyCovers(noProxy, target->Host))
      return std::nullopt;

  const char* text =
      scheme == "https" ? (Env("https_proxy") ? Env("https_proxy") : Env("HTTPS_PROXY")) : Env("http_proxy");
  if (!text) return std::nullopt;
  std::optional<ProxyAddress> proxy = ProxyAddress::ParseEnvironment(text);
  if (!proxy) {
    // The value is left out of the message, as a proxy setting can carry a password.
    Base::Log::w("The environment's proxy setting is not a valid address; going without a proxy.");
    return std::nullopt;
  }
  return proxy->ToString();
}

std::optional<std::string> EngynNetworkInfo::LookUpIpAddress() {
  char name[HOST_NAME_MAX + 1] = {};
  // POSIX need not terminate a truncated name; the zeroed buffer and the size less one keep the
  // last byte as terminator.
  if (::gethostname(name, sizeof name - 1) != 0) return std::nullopt;
  addrinfo hints = {};
  hints.ai_family = AF_UNSPEC;
  // One socket type keeps the resolver from listing each address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* result = nullptr;
  if (::getaddrinfo(name, nullptr, &hints, &result) != 0 || !result) return std::nullopt;
  std::optional<std::string> out;
  // The IPv6 length is the larger of the two, so the buffer fits either family.
  char text[INET6_ADDRSTRLEN] = {};
  const addrinfo* first = result;
  if (first->ai_family == AF_INET &&
      ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(first->ai_addr)->sin_addr, text,
                  sizeof text))
    out = text;
  else if (first->ai_family == AF_INET6 &&
           ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(first->ai_addr)->sin6_addr, text,
                       sizeof text))
    out = text;
  ::freeaddrinfo(result);
  // The text was copied into the result, so it outlives the freed list. A first entry of another
  // family leaves it empty.
  return out;
}

std::string EngynNetworkInfo::ToString() const {
  return InfoToStringExtension::ToString(const_cast<EngynNetworkInfo&>(*this));
}

}  // namespace Lanternfold::Hardware
