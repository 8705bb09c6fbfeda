#pragma once
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// GET "query/social.data" {external_ids: social-login ids joined by ",", provider} (needs a
// session): one JSON object from social-login id to that player's social data, for the ids the
// fixture knows under that provider; the others are left out. 400 without either parameter.
// The fixture: {"<provider>": {"<social-login id>": {social data}, ...}, ...}.
class SocialFriendsRoute {
 public:
  static constexpr const char* Path = "query/social.data";
  static constexpr const char* IdsParam = "external_ids";
  static constexpr const char* ProviderParam = "provider";
  static constexpr const char* FileName = "social-data.json";
  static constexpr const char* EmptyFixture = "{}";

  // An std::invalid_argument when the fixture is no object of objects.
  SocialFriendsRoute(LocalBackend& backend, const std::string& fixture);

  // The fixture file's text; the empty fixture when there is no file.
  static std::string ReadFixture(const std::filesystem::path& file);
  // One player's social data (a JSON object's text); an std::invalid_argument otherwise.
  void SetSocialData(const std::string& provider, const std::string& externalId, const std::string& json);

 private:
  BackendReply Answer(const BackendRequest& request);

  std::mutex _mutex;
  std::map<std::string, std::map<std::string, std::string>> _data;
};

}  // namespace Lanternfold::Network::Testing
