#pragma once
#include <filesystem>
#include <string>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The development back end's level-content query "query/partial_config" (GET, any session):
// "id" names the level content, each "nodes[{tab}]" a tab. It answers {"hashes": {tab: hash},
// "content": {tab: content}} from the shipped files "{id}_{tab}_bundle_hash.txt" and
// "…_bundle_data.json" of the folder, the content's bytes as they are; a tab without files, or
// whose asked value is its hash (the asker's copy is the same), is left out. Ids and tabs are plain names
// ([A-Za-z0-9_-]), so no request reaches outside the folder.
class PartialConfigRoute {
 public:
  static constexpr const char* Path = "query/partial_config";

  PartialConfigRoute(LocalBackend& backend, std::filesystem::path resources);

  BackendReply Answer(const BackendRequest& request) const;

 private:
  std::filesystem::path _resources;
};

}  // namespace Lanternfold::Network::Testing
