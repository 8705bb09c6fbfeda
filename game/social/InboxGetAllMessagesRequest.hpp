#pragma once
#include <memory>
#include <string>

#include "framework/network/HttpRequest.hpp"

namespace Lanternfold::Login {
class ILoginEndpoint;
}

// The player's whole inbox: a GET of "query/inbox.message.get_all" with "user_id" in the query.
class InboxGetAllMessagesRequest {
 public:
  static constexpr const char* Url = "query/inbox.message.get_all";
  static constexpr const char* UserIdKey = "user_id";

  InboxGetAllMessagesRequest(const std::string& playerId, Lanternfold::Login::ILoginEndpoint& loginEndpoint);
  const std::shared_ptr<Lanternfold::Network::HttpRequest>& Request() const { return _request; }

 private:
  std::shared_ptr<Lanternfold::Network::HttpRequest> _request;
};
