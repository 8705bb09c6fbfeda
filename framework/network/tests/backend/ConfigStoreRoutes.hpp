#pragma once
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// A local configuration store for the level editor: GET and PUT of
// "/products/{p}/branches/{b}/files/{f}/sections/{s}", one JSON file per branch, file and section
// under the folder (written atomically), each request with a bearer token shaped as three
// dot-separated parts. The names in the path are plain names ([A-Za-z0-9._-], no leading dot), so no
// request reaches outside the folder. Scripted answers, per method, come first (tests).
class ConfigStoreRoutes {
 public:
  static constexpr std::string_view Prefix = "/products/";

  ConfigStoreRoutes(LocalBackend& backend, std::filesystem::path folder);
  ConfigStoreRoutes(const ConfigStoreRoutes&) = delete;
  ConfigStoreRoutes& operator=(const ConfigStoreRoutes&) = delete;

  // The next request of this method gets this answer instead.
  void Script(const std::string& method, Engyn::Testing::HttpReply reply);
  // The file that holds one section, or "" for a name that is no plain name.
  std::filesystem::path SectionFile(std::string_view product, std::string_view branch, std::string_view file,
                                    std::string_view section) const;
  // Writes a section's document, as a PUT does.
  void Seed(std::string_view product, std::string_view branch, std::string_view file,
            std::string_view section, std::string_view document) const;

  // A level table of the levels object {"1": record, "2": ...} in level order, as the section's
  // document; written only when the section has no file yet (edits survive a restart).
  void SeedLevels(std::string_view product, std::string_view branch, std::string_view file,
                  std::string_view section, std::string_view levelsObject) const;

  static bool IsBearerToken(std::string_view header);

 private:
  std::optional<Engyn::Testing::HttpReply> Handle(const Engyn::Testing::HttpExchange& exchange);

  std::filesystem::path _folder;
  std::mutex _mutex;
  std::deque<std::pair<std::string, Engyn::Testing::HttpReply>> _scripted;
};

}  // namespace Lanternfold::Network::Testing
