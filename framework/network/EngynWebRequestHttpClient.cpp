#include "framework/network/EngynWebRequestHttpClient.hpp"

#include "framework/network/EngynWebRequestHttpConnection.hpp"
#include "framework/network/EngynWebRequestUtils.hpp"

namespace Lanternfold::Network {

std::shared_ptr<BaseYieldHttpConnection> EngynWebRequestHttpClient::CreateConnection(
    std::shared_ptr<HttpRequest> request, HttpResponseDelegate del) {
  return std::make_shared<EngynWebRequestHttpConnection>(
      EngynWebRequestUtils::ConvertRequest(*request, _maxBodySize), std::move(del), _config);
}

}  // namespace Lanternfold::Network
