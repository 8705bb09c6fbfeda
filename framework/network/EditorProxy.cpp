/*
 * Reads a developer's proxy from the first line of a text file, in debug builds only.
 */
#include "framework/network/EditorProxy.hpp"

#include <fstream>

#include "platform/engyn/core/Debug.hpp"

namespace Lanternfold::Network {

std::optional<std::string> EditorProxy::GetProxy() {
  if (!Engyn::Debug::IsDebugBuild()) return std::nullopt;
  std::ifstream file(ProxyFilePath, std::ios::binary);
  if (!file) return std::nullopt;
  std::string line;
  char c;
  while (file.get(c) && c != '\n' && c != '\r') {
    // Checked before trimming, so surrounding blanks count: 2048 characters pass, and one more
    // gives no proxy.
    if (line.size() >= MaxProxyLength) return std::nullopt;
    line += c;
  }
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.erase(0, 1);
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace Lanternfold::Network
