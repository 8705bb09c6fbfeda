#include "game/social/InboxGetAllMessagesRequest.hpp"

#include "framework/network/ILoginEndpoint.hpp"

using Lanternfold::Network::HttpRequest;

InboxGetAllMessagesRequest::InboxGetAllMessagesRequest(const std::string& playerId,
                                                       Lanternfold::Login::ILoginEndpoint& loginEndpoint)
    : _request(std::make_shared<HttpRequest>()) {
  loginEndpoint.SetupHttpRequest(*_request, Url);
  _request->SetMethod(HttpRequest::MethodType::GET);
  // After the address is set (setting it replaces the query), so the id travels in the query.
  _request->AddQueryParam(UserIdKey, playerId);
}
