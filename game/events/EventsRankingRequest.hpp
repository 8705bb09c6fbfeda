#pragma once
#include <memory>

#include "framework/network/HttpRequest.hpp"

namespace Lanternfold::Login {
class ILoginEndpoint;
}

// The tournament ranking query: a GET of "query/tournament.ranking", made ready at construction.
class EventsRankingRequest {
 public:
  static constexpr const char* kPath = "query/tournament.ranking";

  explicit EventsRankingRequest(Lanternfold::Login::ILoginEndpoint& loginEndpoint);
  const std::shared_ptr<Lanternfold::Network::HttpRequest>& Request() const { return _request; }

 private:
  std::shared_ptr<Lanternfold::Network::HttpRequest> _request;
};
