#pragma once
#include <map>
#include <mutex>
#include <string>

#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// GET "query/social.data.internal" {internal_ids: ids joined by ","} (needs a session): one
// JSON object from user id to that player's social data, for the ids whose player has some. A
// player's data is the one set here, else the "social_data" value its sync stored; an unknown
// id, or one without data, is left out. 400 without "internal_ids".
class SocialDataRoute {
 public:
  static constexpr const char* Path = "query/social.data.internal";
  static constexpr const char* IdsParam = "internal_ids";
  static constexpr const char* StoredKey = "social_data";

  SocialDataRoute(LocalBackend& backend, AccountStore& accounts);

  // The player's social data (a JSON object's text); an std::invalid_argument otherwise.
  void SetSocialData(const std::string& userId, const std::string& json);

 private:
  BackendReply Answer(const BackendRequest& request);

  AccountStore& _accounts;
  std::mutex _mutex;
  std::map<std::string, std::string> _set;
};

}  // namespace Lanternfold::Network::Testing
