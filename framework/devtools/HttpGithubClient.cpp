/*
 * Sends a request through the HTTP client and turns the response it hands back into a completed
 * pending result. Request checks the address before it builds anything, then adds the parameters
 * and, if one is set, the token. When the response comes, a transport error is looked at first,
 * then the status, and only a status from 200 to 299 gets its links and body read. Errors from
 * building the request or reading the answer reach the caller through the result, not as
 * exceptions.
 */
#include "framework/devtools/HttpGithubClient.hpp"

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/devtools/GithubAddress.hpp"
#include "framework/devtools/GithubException.hpp"
#include "framework/network/HttpRequest.hpp"
#include "framework/network/HttpResponse.hpp"

namespace Lanternfold::DevTools {

// Request calls through the client pointer without a check, so it must not be null; only the
// parser may be left out.
HttpGithubClient::HttpGithubClient(std::shared_ptr<Network::IHttpClient> client,
                                   std::shared_ptr<Attributes::IAttrParser> parser)
    : _client(std::move(client)),
      _parser(parser ? std::move(parser) : std::make_shared<Attributes::JsonAttrParser>()) {}

Pending<GithubResponse> HttpGithubClient::Request(GithubMethodType method, const std::string& uri,
                                                  const Args& args) {
  Pending<GithubResponse> result;
  if (!GithubAddress::MaySend(uri)) {
    result.Reject(std::make_exception_ptr(GithubException("refused to send to " + GithubAddress::Origin(uri) +
                                                          ": only https, or http to this machine")));
    return result;
  }
  std::shared_ptr<Network::HttpRequest> request;
  try {
    request = std::make_shared<Network::HttpRequest>(uri, method == GithubMethodType::POST
                                                              ? Network::HttpRequest::MethodType::POST
                                                              : Network::HttpRequest::MethodType::GET);
    for (const auto& [key, value] : args) request->AddParam(key, value);
    // With no token the header is left out entirely rather than sent empty.
    if (!_token.empty())
      request->AddHeader(GithubAddress::AuthorizationHeader, GithubAddress::AuthorizationValue(_token));
  } catch (const std::exception& e) {
    result.Reject(std::make_exception_ptr(GithubException(e.what())));
    return result;
  }
  // The callback captures this copy and the shared result instead of the client object, so the
  // answer can still be handled after the HttpGithubClient is gone.
  auto parser = _parser;
  _client->Send(request, [result, parser](const std::shared_ptr<Network::HttpResponse>& response) {
    if (response->GetError().HasError()) {
      result.Reject(std::make_exception_ptr(GithubException(response->GetError())));
      return;
    }
    if (response->StatusCode() < 200 || response->StatusCode() > 299) {
      result.Reject(
          std::make_exception_ptr(GithubException(Base::Error(response->StatusCode(), "http error"))));
      return;
    }
    try {
      GithubResponse answer;
      // A missing Link header is read as an empty one and so leaves Links unset. A relation named
      // twice throws here and fails the whole answer, even if its body is sound.
      answer.Links = GithubResponse::ParseLinksHeader(response->GetHeader("Link").value_or(""));
      const auto& body = response->Body();
      // A response without a body is parsed as zero bytes, which leaves it to the parser whether
      // that is an error.
      answer.Body = parser->Parse(body ? std::span<const uint8_t>(*body) : std::span<const uint8_t>());
      result.Resolve(std::move(answer));
    } catch (...) {
      result.Reject(std::current_exception());
    }
  });
  return result;
}

}  // namespace Lanternfold::DevTools
