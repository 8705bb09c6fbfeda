#pragma once
#include <memory>
#include <string>

#include "framework/devtools/IGithubClient.hpp"

namespace Lanternfold::DevTools {

class GithubOrg;
class GithubRepo;

// The service's REST API behind a client. UriPrefix, the API's base address, is a setting with no
// built-in value: the tool that uses the API supplies it.
class GithubApi : public std::enable_shared_from_this<GithubApi> {
 public:
  // Over an EngynWebRequestGithubClient checked by its own Update (see Client()).
  GithubApi();
  explicit GithubApi(std::shared_ptr<IGithubClient> client);

  const std::string& UriPrefix() const { return _uriPrefix; }
  void SetUriPrefix(std::string prefix) { _uriPrefix = std::move(prefix); }
  const std::shared_ptr<IGithubClient>& Client() const { return _client; }

  Pending<GithubResponse> Request(const std::string& uri, const IGithubClient::Args& args = {});
  // An address that does not begin with UriPrefix gets it in front.
  Pending<GithubResponse> Request(GithubMethodType method, const std::string& uri,
                                  const IGithubClient::Args& args);
  // Sets the token and asks for the API's root.
  Pending<GithubResponse> Auth(const std::string& token);

  // The api must be held by a shared_ptr: the organisation and the repository keep it.
  std::shared_ptr<GithubRepo> GetRepo(const std::string& name);
  std::shared_ptr<GithubOrg> GetOrg(const std::string& name);

 private:
  std::shared_ptr<IGithubClient> _client;
  std::string _uriPrefix;
};

class GithubOrg {
 public:
  GithubOrg(std::string name, std::shared_ptr<GithubApi> api)
      : _name(std::move(name)), _api(std::move(api)) {}
  const std::string& Name() const { return _name; }
  // The repository "{organisation}/{name}".
  std::shared_ptr<GithubRepo> GetRepo(const std::string& name) { return _api->GetRepo(_name + "/" + name); }

 private:
  std::string _name;
  std::shared_ptr<GithubApi> _api;
};

}  // namespace Lanternfold::DevTools
