#pragma once
#include <string>

namespace Lanternfold::DevTools {

// The checks both clients make before a request leaves.
class GithubAddress {
 public:
  // https, or http to a loopback host.
  static bool MaySend(const std::string& url);
  // The scheme and host of the address, for messages (no path or query, which may carry keys).
  static std::string Origin(const std::string& url);
  static constexpr const char* AuthorizationHeader = "Authorization";
  static std::string AuthorizationValue(const std::string& token) { return "token " + token; }
};

}  // namespace Lanternfold::DevTools
