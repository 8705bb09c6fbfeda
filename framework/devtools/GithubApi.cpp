#include "framework/devtools/GithubApi.hpp"

#include "framework/devtools/EngynWebRequestGithubClient.hpp"
#include "framework/devtools/GithubRepo.hpp"

namespace Lanternfold::DevTools {

GithubApi::GithubApi() : GithubApi(std::make_shared<EngynWebRequestGithubClient>()) {}

GithubApi::GithubApi(std::shared_ptr<IGithubClient> client) : _client(std::move(client)) {}

Pending<GithubResponse> GithubApi::Request(const std::string& uri, const IGithubClient::Args& args) {
  return Request(GithubMethodType::GET, uri, args);
}

Pending<GithubResponse> GithubApi::Request(GithubMethodType method, const std::string& uri,
                                           const IGithubClient::Args& args) {
  const std::string address = !_uriPrefix.empty() && uri.starts_with(_uriPrefix) ? uri : _uriPrefix + uri;
  return _client->Request(method, address, args);
}

Pending<GithubResponse> GithubApi::Auth(const std::string& token) {
  _client->SetAuthToken(token);
  return Request("/");
}

std::shared_ptr<GithubRepo> GithubApi::GetRepo(const std::string& name) {
  return std::shared_ptr<GithubRepo>(new GithubRepo(name, shared_from_this()));
}

std::shared_ptr<GithubOrg> GithubApi::GetOrg(const std::string& name) {
  return std::make_shared<GithubOrg>(name, shared_from_this());
}

}  // namespace Lanternfold::DevTools
