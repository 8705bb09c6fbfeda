#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Lanternfold::IO::detail {

// A finished URL read: the body, or the failure (a transport error, an HTTP error status, a
// time-out, a refused scheme) as text.
struct UrlResponse {
  std::vector<uint8_t> bytes;
  std::string error;
  bool Ok() const { return error.empty(); }
};

// Blocks the calling thread until the engine's web request for `url` is done or `timeoutSeconds`
// have passed. Only http, https and file URLs are requested.
UrlResponse DownloadUrl(const std::string& url, double timeoutSeconds);

// The URL without query, fragment or user info, for error texts: those parts may carry secrets.
std::string UrlForMessage(const std::string& url);

}  // namespace Lanternfold::IO::detail
