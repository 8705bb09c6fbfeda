#pragma once
#include <optional>
#include <string>

namespace Lanternfold::Network {

// A developer's proxy for debug builds: the first line of ProxyFilePath (relative to the working
// folder). Release builds never read it, so the shipped game has no override.
class EditorProxy {
 public:
  static constexpr const char* ProxyFilePath = "../.proxy";
  static constexpr size_t MaxProxyLength = 2048;

  // None in a release build, without the file, or when its first line is empty or too long.
  static std::optional<std::string> GetProxy();
};

}  // namespace Lanternfold::Network
