#pragma once
#include <cstdint>
#include <memory>

#include "framework/network/HttpRequest.hpp"
#include "game/social/RankingType.hpp"

namespace Lanternfold::Login {
class ILoginEndpoint;
}

// The local leaderboard: a GET of "query/leaderboard.local" with "limit". Other types are left
// bare; nothing sends them.
class RankingRequest {
 public:
  static constexpr const char* LocalUrl = "query/leaderboard.local";
  static constexpr const char* LimitKey = "limit";

  RankingRequest(RankingType type, int32_t rankingLimit, Lanternfold::Login::ILoginEndpoint& loginEndpoint);
  const std::shared_ptr<Lanternfold::Network::HttpRequest>& Request() const { return _request; }

 private:
  std::shared_ptr<Lanternfold::Network::HttpRequest> _request;
};
