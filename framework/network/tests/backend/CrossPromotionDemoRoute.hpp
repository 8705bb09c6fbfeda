#pragma once
#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The demo cross-promotion campaign: the "xpromo" member of every login's generic data, its
// pictures answered as static files "/xpromo/{name}" from one folder (plain names only, so no
// request reaches outside it). The campaign's URLs name this back end's own port.
class CrossPromotionDemoRoute {
 public:
  static constexpr const char* FolderName = "xpromo";
  static constexpr const char* PathPrefix = "/xpromo/";

  CrossPromotionDemoRoute(const LocalBackend& backend, std::filesystem::path folder);

  // `"xpromo":{...}` (JSON members without braces) for the login's "generic_data".
  std::string GenericDataFields() const;
  // The campaign with its pictures at `baseUrl` ("http://host:port/xpromo/").
  static std::string Campaign(const std::string& baseUrl);

  std::optional<Engyn::Testing::HttpReply> Answer(std::string_view method, std::string_view target) const;
  // How many pictures were sent.
  int Served() const { return _served.load(); }

 private:
  const LocalBackend& _backend;
  std::filesystem::path _folder;
  mutable std::atomic<int> _served{0};
};

}  // namespace Lanternfold::Network::Testing
