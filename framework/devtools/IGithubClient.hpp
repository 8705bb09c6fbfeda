#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/devtools/GithubResponse.hpp"
#include "framework/devtools/GithubTypes.hpp"
#include "framework/devtools/Pending.hpp"

namespace Lanternfold::DevTools {

// Sends one request to the service with the token, as "Authorization: token …", to that address
// alone: https only, or http to this machine; redirects are not followed, so the token never
// reaches another host.
class IGithubClient {
 public:
  using Args = std::vector<std::pair<std::string, std::string>>;

  virtual ~IGithubClient() = default;
  virtual void SetAuthToken(std::string token) = 0;
  virtual Pending<GithubResponse> Request(GithubMethodType method, const std::string& uri,
                                          const Args& args) = 0;
};

}  // namespace Lanternfold::DevTools
