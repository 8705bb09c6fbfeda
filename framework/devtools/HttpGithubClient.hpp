#pragma once
#include <memory>
#include <string>

#include "framework/attributes/IAttrParser.hpp"
#include "framework/devtools/IGithubClient.hpp"
#include "framework/network/IHttpClient.hpp"

namespace Lanternfold::DevTools {

// The client over the framework's HTTP client: arguments become request parameters.
class HttpGithubClient : public IGithubClient {
 public:
  // JSON bodies unless another parser is given.
  explicit HttpGithubClient(std::shared_ptr<Network::IHttpClient> client,
                            std::shared_ptr<Attributes::IAttrParser> parser = nullptr);

  void SetAuthToken(std::string token) override { _token = std::move(token); }
  Pending<GithubResponse> Request(GithubMethodType method, const std::string& uri, const Args& args) override;

 private:
  std::shared_ptr<Network::IHttpClient> _client;
  std::shared_ptr<Attributes::IAttrParser> _parser;
  std::string _token;
};

}  // namespace Lanternfold::DevTools
