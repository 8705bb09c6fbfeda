#pragma once
#include <atomic>
#include <filesystem>
#include <optional>
#include <string_view>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// Bundle packs as static files: a GET of "/{game folder}/{platform}/{version}/{name}" answers
// the file "<folder>/{game folder}/{platform}/{version}/{name}", 404 when there is none. Every
// part must be a plain name and the version a number, so no request reaches outside the folder.
class BundleFilesRoute {
 public:
  static constexpr const char* FolderName = "bundles";

  BundleFilesRoute(LocalBackend& backend, std::filesystem::path folder);
  // The back end answers no static file from then on.
  ~BundleFilesRoute();
  BundleFilesRoute(const BundleFilesRoute&) = delete;
  BundleFilesRoute& operator=(const BundleFilesRoute&) = delete;

  std::optional<Engyn::Testing::HttpReply> Answer(std::string_view method, std::string_view target) const;
  // How many packs were sent.
  int Served() const { return _served.load(); }

 private:
  LocalBackend& _backend;
  std::filesystem::path _folder;
  mutable std::atomic<int> _served{0};
};

}  // namespace Lanternfold::Network::Testing
