#pragma once
#include <optional>
#include <string>

#include "framework/network/HttpRequest.hpp"

namespace Lanternfold::Login {

// Prepares every back-end request made after login.
class ILoginEndpoint {
 public:
  virtual ~ILoginEndpoint() = default;
  // The normalised base URL (ending in "/"); none when no back end is configured.
  virtual const std::optional<std::string>& BaseUrl() const = 0;
  virtual void SetBaseUrl(std::optional<std::string> url) = 0;
  // Addresses `req` to `uri` under the back end.
  virtual void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) = 0;
};

}  // namespace Lanternfold::Login
