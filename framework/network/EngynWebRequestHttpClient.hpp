#pragma once
#include <memory>
#include <string>

#include "framework/network/BaseYieldHttpClient.hpp"
#include "platform/engyn/net/WebRequest.hpp"

namespace Lanternfold::Network {

// The transport over the engine's web request, on the pump of BaseYieldHttpClient.
class EngynWebRequestHttpClient : public BaseYieldHttpClient {
 public:
  using BaseYieldHttpClient::BaseYieldHttpClient;

  // The certificate-set name; empty leaves the engine's own validation alone.
  void SetConfig(const std::string& config) override { _config = config; }
  const std::string& Config() const { return _config; }
  // Largest answer body taken in; a longer one is a transport failure (475).
  void SetMaxBodySize(size_t bytes) { _maxBodySize = bytes; }
  size_t MaxBodySize() const { return _maxBodySize; }

 protected:
  std::shared_ptr<BaseYieldHttpConnection> CreateConnection(std::shared_ptr<HttpRequest> request,
                                                            HttpResponseDelegate del) override;

 private:
  std::string _config;
  size_t _maxBodySize = Engyn::WebRequest::DefaultMaxBodySize;
};

}  // namespace Lanternfold::Network
