#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lanternfold::WebSockets {

// The parts of an endpoint or proxy URL the native socket takes.
struct WebSocketUrl {
  std::string Scheme;
  std::string Host;
  // The path with its query; "/" when the URL has none.
  std::string Path;
  // The scheme's standard port when the URL names none.
  int32_t Port = 0;

  // None when `url` has no scheme, no host or a bad port.
  static std::optional<WebSocketUrl> Parse(std::string_view url);
};

}  // namespace Lanternfold::WebSockets
