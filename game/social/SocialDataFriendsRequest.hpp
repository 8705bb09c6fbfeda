#pragma once
#include <memory>
#include <string>

#include "framework/network/HttpRequest.hpp"

namespace Lanternfold::Login {
class ILoginEndpoint;
}

// The back end's social data of the social login's friends: a GET of "query/social.data" with
// "external_ids" = their social-login ids joined by "," and "provider" = "fb". The reply is one
// JSON object from social-login id to social data.
class SocialDataFriendsRequest {
 public:
  static constexpr const char* Url = "query/social.data";
  static constexpr const char* IdsKey = "external_ids";
  static constexpr const char* LinkProviderKey = "provider";
  static constexpr const char* LinkProvider = "fb";

  SocialDataFriendsRequest(const std::string& friendsIds, Lanternfold::Login::ILoginEndpoint& loginEndpoint);
  const std::shared_ptr<Lanternfold::Network::HttpRequest>& Request() const { return _request; }

 private:
  std::shared_ptr<Lanternfold::Network::HttpRequest> _request;
};
