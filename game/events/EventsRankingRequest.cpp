/*
 * Builds a GET request that the login endpoint sets up for the ranking path, without sending it.
 */
#include "game/events/EventsRankingRequest.hpp"

#include "framework/network/ILoginEndpoint.hpp"

EventsRankingRequest::EventsRankingRequest(Lanternfold::Login::ILoginEndpoint& loginEndpoint)
    : _request(std::make_shared<Lanternfold::Network::HttpRequest>()) {
  loginEndpoint.SetupHttpRequest(*_request, kPath);
  _request->SetMethod(Lanternfold::Network::HttpRequest::MethodType::GET);
}
