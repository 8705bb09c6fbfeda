/*
 * Builds the whole request in the constructor, so that Request() only hands it out; the endpoint
 * sets it up first, then the method and limit are added.
 */
#include "game/social/RankingRequest.hpp"

#include "framework/attributes/AttrInt.hpp"
#include "framework/network/ILoginEndpoint.hpp"

using Lanternfold::Network::HttpRequest;

RankingRequest::RankingRequest(RankingType type, int32_t rankingLimit,
                               Lanternfold::Login::ILoginEndpoint& loginEndpoint)
    : _request(std::make_shared<HttpRequest>()) {
  // The request object exists already, so Request() is not null for these types either.
  if (type != RankingType::Local) return;
  loginEndpoint.SetupHttpRequest(*_request, LocalUrl);
  _request->SetMethod(HttpRequest::MethodType::GET);
  _request->AddQueryParam(LimitKey,
                          Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrInt>(rankingLimit));
}
