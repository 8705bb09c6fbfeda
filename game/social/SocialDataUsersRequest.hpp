#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/network/HttpRequest.hpp"
#include "game/social/SocialData.hpp"

namespace Lanternfold::Login {
class ILoginEndpoint;
}

// The back end's social data of some players by user id: a GET of "query/social.data.internal"
// with "internal_ids" = the ids joined by ",", made ready at construction.
class SocialDataUsersRequest {
 public:
  static constexpr const char* Url = "query/social.data.internal";
  static constexpr const char* IdsKey = "internal_ids";

  SocialDataUsersRequest(const std::string& usersIds, Lanternfold::Login::ILoginEndpoint& loginEndpoint);
  const std::shared_ptr<Lanternfold::Network::HttpRequest>& Request() const { return _request; }

  // The ids joined as the query wants them.
  static std::string JoinIds(const std::vector<std::string>& ids);
  // One player's data as the back end writes it; a missing key reads empty or 0.
  static std::shared_ptr<SocialData> Deserialize(const Lanternfold::Attributes::AttrDic& dic);
  // The answer: a JSON object from user id to social data, each player's id taken from its key,
  // in the answer's order. A body that is no JSON object is none; entries that are no object are
  // left out with one log line.
  static std::optional<std::vector<std::shared_ptr<SocialData>>> ReadAnswer(std::span<const uint8_t> body);

 private:
  std::shared_ptr<Lanternfold::Network::HttpRequest> _request;
};
