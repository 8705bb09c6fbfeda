#include "framework/devtools/GithubAddress.hpp"

#include <algorithm>
#include <cctype>

namespace Lanternfold::DevTools {

namespace {

struct Parts {
  std::string scheme, host;
};

Parts Split(const std::string& url) {
  Parts parts;
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos) return parts;
  parts.scheme = url.substr(0, schemeEnd);
  std::transform(parts.scheme.begin(), parts.scheme.end(), parts.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const size_t start = schemeEnd + 3;
  const size_t end = url.find_first_of("/?#", start);
  std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (const size_t at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  const size_t bracket = authority.rfind(']');
  const size_t colon = authority.rfind(':');
  if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket))
    authority.resize(colon);
  if (authority.size() >= 2 && authority.front() == '[' && authority.back() == ']')
    authority = authority.substr(1, authority.size() - 2);
  std::transform(authority.begin(), authority.end(), authority.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  parts.host = authority;
  return parts;
}

bool IsLoopback(const std::string& host) {
  return host == "localhost" || host == "::1" || host.starts_with("127.");
}

}  // namespace

bool GithubAddress::MaySend(const std::string& url) {
  const Parts parts = Split(url);
  if (parts.host.empty()) return false;
  return parts.scheme == "https" || (parts.scheme == "http" && IsLoopback(parts.host));
}

std::string GithubAddress::Origin(const std::string& url) {
  const Parts parts = Split(url);
  return parts.scheme + "://" + parts.host;
}

}  // namespace Lanternfold::DevTools
