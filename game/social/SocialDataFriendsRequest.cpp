/*
 * Only builds the request: the endpoint prepares it for Url first, then the method and both query
 * parameters are set on that same object, which callers take from Request().
 */
#include "game/social/SocialDataFriendsRequest.hpp"

#include "framework/network/ILoginEndpoint.hpp"

SocialDataFriendsRequest::SocialDataFriendsRequest(const std::string& friendsIds,
                                                   Lanternfold::Login::ILoginEndpoint& loginEndpoint)
    : _request(std::make_shared<Lanternfold::Network::HttpRequest>()) {
  loginEndpoint.SetupHttpRequest(*_request, Url);
  _request->SetMethod(Lanternfold::Network::HttpRequest::MethodType::GET);
  _request->AddQueryParam(IdsKey, friendsIds);
  _request->AddQueryParam(LinkProviderKey, LinkProvider);
}
